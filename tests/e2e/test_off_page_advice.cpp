#include "app/dyjsz.h"
#include "support/windows/carrierwindows.h"
#include "support/windows/windowfixture.h"
#include "waybill/core/printrunready.h"
#include <QRegularExpression>
#include <QTabWidget>

using namespace mq;
using namespace mq::test;

namespace {

void addSettingsWindow(WindowRegistry &registry)
{
    registry.add<dyjsz>(QStringLiteral("dyjsz"));
}

// The value the question asks to type into `box` ("“整体 左右”改为 -12"), as typed.
QString askedValue(const QString &question, const QString &box)
{
    const QRegularExpression re(QStringLiteral("“%1”改为 (-?[0-9.]+)").arg(QRegularExpression::escape(box)));
    return re.match(question).captured(1);
}

QWidget *currentPage(FormWindow &w)
{
    auto *tabs = w.findChild<QTabWidget *>();
    return tabs ? tabs->currentWidget() : nullptr;
}

} // namespace

// A waybill whose lines leave the printable area offers to open the setting its
// question names, over the waybill: the window's own settings tab, or "普通打印设置"
// as a window of its own, with the boxes open to change. Once saved there, the
// waybill is back as typed and prints without a question, moved as asked.
class TestOffPageAdvice : public WindowTest {
    Q_OBJECT

public:
    TestOffPageAdvice() : WindowTest(seedWaybillRecords, addSettingsWindow) {}

private:
    // Prints the waybill with the window's print button; the question is answered
    // "修改设置" where `change` is given (it then does what the user does there).
    static constexpr const char *kAsked = "仍要打印吗？";

private slots:
    // 申通快递 moves its page only by the program-wide adjustment: the question
    // says how many other windows move with it and opens "普通打印设置" over the
    // waybill; saving there closes it and the waybill prints moved.
    void theProgramWideSettingOpensOverTheWaybill()
    {
        open("stkd");
        enter(*w, "Text24", "13912345678");
        const QHash<QString, PrintRecord> before = printByBox();
        QVERIFY(p->scripted().lastTold(kAsked).isEmpty());

        p->recorder().margins = QMarginsF(0, 0, 1000, 0);
        p->scripted().choiceAnswers.push_back(OffPageQuestion::openButton());
        bool editable = false;
        QString typed;
        p->modalScript().actions.push_back([&](QDialog *d) {
            auto &settings = static_cast<FormWindow &>(*d);
            editable = !settings.box(QStringLiteral("Text4"))->isReadOnly();
            typed = askedValue(p->scripted().lastTold(kAsked), QStringLiteral("打印内容左右移动"));
            enter(settings, QStringLiteral("Text4"), typed);
            click(settings, QStringLiteral("Command4")); // 保存
            QVERIFY(!d->isVisible());                    // and back to the waybill
        });
        QVERIFY(printOnce().isEmpty());
        const QString asked = p->scripted().lastTold(kAsked);
        QVERIFY2(asked.contains(QStringLiteral("请在主窗口的“普通打印设置”中按“修改”，把“打印内容左右移动”改为 -")),
                 qPrintable(asked));
        QVERIFY2(asked.contains(QStringLiteral("这个设置是整个程序的：另外 30 个窗口打印的内容也会向左移 ")),
                 qPrintable(asked));
        QVERIFY2(asked.contains(QStringLiteral("按“修改设置”就在这里打开主窗口的“普通打印设置”")), qPrintable(asked));
        QCOMPARE(p->modalScript().opened, QStringList{QStringLiteral("dyjsz")});
        QVERIFY(editable);
        QVERIFY(typed.toInt() < 0);
        QCOMPARE(w->text(QStringLiteral("Text24")), QStringLiteral("13912345678"));

        settle();
        p->scripted().told.clear();
        const QHash<QString, PrintRecord> after = printByBox();
        QVERIFY2(p->scripted().lastTold(kAsked).isEmpty(), qPrintable(p->scripted().told.join('\n')));
        QVERIFY(after.contains(QStringLiteral("Text24")));
        QCOMPARE(after[QStringLiteral("Text24")].text, QStringLiteral("13912345678"));
        QVERIFY(qAbs(after[QStringLiteral("Text24")].x - (before[QStringLiteral("Text24")].x + typed.toInt() * 57)) <= 1);
        QCOMPARE(after[QStringLiteral("Text24")].y, before[QStringLiteral("Text24")].y);
    }

    // 天天快递 has an overall offset of its own: the question names it alone and
    // opens the window's settings tab with its boxes open; saving there brings
    // the waybill page back, as typed.
    void theWindowsOwnTabOpensAndComesBack()
    {
        open("ttkd");
        QWidget *waybillPage = currentPage(*w);
        QVERIFY(waybillPage);
        enter(*w, "Text24", "13912345678");
        p->recorder().margins = QMarginsF(0, 0, 4000, 0);
        p->scripted().choiceAnswers.push_back(OffPageQuestion::openButton());
        QVERIFY(printOnce().isEmpty());
        const QString asked = p->scripted().lastTold(kAsked);
        QVERIFY2(asked.contains(QStringLiteral("请在“天天快递打印设置”中按“修改”，把“整体 左右”改为 -")), qPrintable(asked));
        QVERIFY2(!asked.contains(QStringLiteral("整个程序")), qPrintable(asked));
        QVERIFY(p->modalScript().opened.isEmpty());
        // The settings tab in front, its boxes open.
        QVERIFY(currentPage(*w) != waybillPage);
        QVERIFY(currentPage(*w)->isAncestorOf(w->box(QStringLiteral("Text84"))));
        QVERIFY(!w->box(QStringLiteral("Text84"))->isReadOnly());

        const QString typed = askedValue(asked, QStringLiteral("整体 左右"));
        QVERIFY(typed.toInt() < 0);
        type(*w, "Text84", typed);
        click(*w, "Command13"); // 保存
        QCOMPARE(currentPage(*w), waybillPage);
        QCOMPARE(w->text(QStringLiteral("Text24")), QStringLiteral("13912345678"));

        p->scripted().told.clear();
        QVERIFY(!printOnce().isEmpty());
        QVERIFY2(p->scripted().lastTold(kAsked).isEmpty(), qPrintable(p->scripted().told.join('\n')));
    }

    // The general-purpose waybill and the envelope open their own settings tab the
    // same way, and saving there, unchanged, brings the page that was in front back.
    void everyOwnTabComesBack_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("print");
        QTest::addColumn<QString>("save");
        QTest::addColumn<double>("border"); // twips on the right the printer cannot print on
        QTest::newRow("通用快递（国内）") << "tytolmgn" << "Command3" << "Command9" << 5000.0;
        QTest::newRow("信封 C5") << "fivetolm" << "Command1" << "Command11" << 3000.0;
    }
    void everyOwnTabComesBack()
    {
        QFETCH(QString, form);
        QFETCH(QString, print);
        QFETCH(QString, save);
        QFETCH(double, border);
        open(form);
        QWidget *front = currentPage(*w);
        QVERIFY(front);
        p->recorder().margins = QMarginsF(0, 0, border, 0);
        p->scripted().choiceAnswers.push_back(OffPageQuestion::openButton());
        click(*w, print);
        QVERIFY(!p->scripted().lastTold(kAsked).isEmpty());
        QVERIFY(p->recorder().texts().isEmpty());
        QVERIFY(currentPage(*w) != front);
        QVERIFY(currentPage(*w)->isAncestorOf(w->control(save)));
        click(*w, save);
        QCOMPARE(currentPage(*w), front);
    }

    // The envelope in portrait keeps its post-code digits in places no setting
    // moves: the question never gives them a move, and says so plainly.
    void theEnvelopesFixedDigitsAreToldNoSettingHelps()
    {
        open("fivetolm");
        // The right third of an A4 envelope page is beyond this printer.
        p->recorder().margins = QMarginsF(0, 0, 4000, 0);
        click(*w, QStringLiteral("Command1")); // C5
        const QString asked = p->scripted().lastTold(kAsked);
        QVERIFY2(asked.contains(QStringLiteral("的位置是固定的，不随任何设置移动：没有哪个设置能让它打印在这台打印机的纸上。")),
                 qPrintable(asked));
        QVERIFY(p->recorder().texts().isEmpty());
    }
};

QTEST_MAIN(TestOffPageAdvice)
#include "test_off_page_advice.moc"
