#include "support/windows/windowfixture.h"
#include "ui/captionfit.h"
#include "ui/controls.h"
#include <QTest>

using namespace mq;
using namespace mq::test;

namespace {

using namespace ctl;

const ControlSpec kControls[] = {
    // Too narrow for their captions in the faces this program draws with.
    {Kind::CheckBox, "Check1", QStringLiteral("签收短信通知MSG"), 240, 240, 1455, 375},
    {Kind::Option, "Option1", QStringLiteral("不打印签名与时间"), 240, 720, 1200, 255},
    label("Label1", QStringLiteral("请输入收件人公司名称"), 240, 1080, 1200),
    label("Label2", QStringLiteral("收件人详细地址"), 240, 1440, 600, 255, AlignRight),
    button("Command1", QStringLiteral("电话处填手机(&T)"), 240, 1800, 900, 495),
    // Wide enough, or a label whose height holds its wrapped lines.
    label("Label3", QStringLiteral("地址"), 240, 2400, 735),
    label("Label4", QStringLiteral("如果采取连续打印请保证系统面单和本面单高度相等，调整方法见帮助"), 240, 2760, 2400, 1200),
    button("Command2", QStringLiteral("保存(&S)"), 240, 4080, 1095, 435),
    // Made for two lines, which need a little more height in these faces.
    label("Label6", QStringLiteral("如果采取连续打印请保证系统面单和本面单高度相等，调整方法见帮助"), 2640, 4080, 4800, 480),
    // Filled in later.
    label("Label5", QString(), 3600, 240, 1200, 255, Blue | Underlined),
};

class FitWindow : public FormWindow {
public:
    FitWindow(Platform &p, QWidget *parent) : FormWindow(p, "fitform", QStringLiteral("标题"), 7500, 5000, parent)
    {
        build(kControls);
    }
};

void registerFitWindow(WindowRegistry &r)
{
    r.add<FitWindow>(QStringLiteral("fitform"));
}

QRect tableRect(const QString &name)
{
    for (const ControlSpec &c : kControls)
        if (name == QLatin1String(c.name))
            return FormBuilder::twipsRect(c.left, c.top, c.width, c.height);
    return {};
}

} // namespace

class TestCaptionFit : public WindowTest {
    Q_OBJECT

public:
    TestCaptionFit() : WindowTest(noRecords, registerFitWindow) {}

private slots:
    void init()
    {
        WindowTest::init();
        open("fitform");
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }

    // Every caption is shown whole; a control too narrow for it grows to the
    // right (a right-aligned label to the left, so that its text stays against
    // its box), keeps its top and height, and none is narrower than its table says.
    // A label made for two lines keeps its width and wraps, taking the few pixels
    // more its lines need (less than half a line).
    void everyCaptionShowsWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("grows");
        QTest::addColumn<bool>("taller");
        QTest::newRow("check box") << "Check1" << true << false;
        QTest::newRow("option button") << "Option1" << true << false;
        QTest::newRow("label on one line") << "Label1" << true << false;
        QTest::newRow("right-aligned label") << "Label2" << true << false;
        QTest::newRow("button") << "Command1" << true << false;
        QTest::newRow("label wide enough") << "Label3" << false << false;
        QTest::newRow("label on the lines its height holds") << "Label4" << false << false;
        QTest::newRow("button wide enough") << "Command2" << false << false;
        QTest::newRow("label made for two lines") << "Label6" << false << true;
    }
    void everyCaptionShowsWhole()
    {
        QFETCH(QString, name);
        QFETCH(bool, grows);
        QFETCH(bool, taller);
        QWidget *c = w->control(name);
        QVERIFY(c);
        QVERIFY2(cutCaption(c).isEmpty(), qPrintable(cutCaption(c)));
        const QRect table = tableRect(name);
        const QRect now = c->geometry();
        QCOMPARE(now.width() > table.width(), grows);
        QCOMPARE(now.top(), table.top());
        QCOMPARE(now.height() > table.height(), taller);
        QVERIFY(now.height() - table.height() < QFontMetrics(c->font()).height() / 2);
        if (auto *l = qobject_cast<QLabel *>(c); l && (l->alignment() & Qt::AlignRight))
            QCOMPARE(now.right(), table.right());
        else
            QCOMPARE(now.left(), table.left());
    }

    // A caption written later (a web address) is shown whole too; a shorter one
    // after it gives the label back its table width, never less.
    void captionWrittenLaterShowsWhole()
    {
        const QRect table = tableRect("Label5");
        w->setText("Label5", "http://www.fastexpress.com.cn");
        QWidget *l = w->control("Label5");
        QVERIFY2(cutCaption(l).isEmpty(), qPrintable(cutCaption(l)));
        QVERIFY(l->width() > table.width());
        QCOMPARE(l->pos(), table.topLeft());
        w->setText("Label5", "a");
        QCOMPARE(l->geometry(), table);
        w->setText("Command1", "打印");
        QCOMPARE(w->control("Command1")->geometry(), tableRect("Command1"));
        // A label made for two lines, given one short line, takes its table height again.
        w->setText("Label6", "帮助");
        QCOMPARE(w->control("Label6")->geometry(), tableRect("Label6"));
    }
};

QTEST_MAIN(TestCaptionFit)
#include "test_captionfit.moc"
