#include "parcelfixture.h"
#include "app/zbd.h"
#include "program/programwindows.h"
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>

using namespace mq;
using namespace mq::test;

namespace {

QString iniValue(const QString &folder, const char *key)
{
    ProfileFile f(QDir(folder).filePath(QStringLiteral("pldy.ini")));
    f.load();
    return f.value(QStringLiteral("Myapp"), QString::fromLatin1(key)).value_or(QStringLiteral("<absent>"));
}

} // namespace

// The batch copies: the number of copies, one job of one page per copy with the
// boxes as they stand, the three lines' offsets and sizes in pldy.ini.
class TestPldy : public WindowTest {
    Q_OBJECT

public:
    TestPldy() : WindowTest(seedParcelRecords, registerParcelWindows) {}

    // Answers the confirmation and prints.
    void printCopies(const QString &count, MsgResult answer = MsgResult::Yes)
    {
        w->setText("Text4", count);
        p->scripted().answers.push_back(answer);
        p->recorder().clear();
        click(*w, "Command1");
    }

    QStringList messages() const
    {
        QStringList m;
        for (const ShownMessage &s : p->scripted().shown)
            m << s.message.text;
        return m;
    }

private slots:
    void opens()
    {
        open("pldy");
        QCOMPARE(w->windowTitle(), QString("批量打印"));
        QCOMPARE(w->text("Text1"), QString("上海远方贸易"));
        QCOMPARE(w->text("Text2"), QString("南京路 2 号"));
        QCOMPARE(w->text("Text3"), QString("021-55554444"));
        QCOMPARE(w->text("Text4"), QString("1"));
        QCOMPARE(w->text("Text26"), QString());
        // No settings file: offsets 0, sizes 11, the boxes locked.
        for (const char *b : {"Text7", "Text8", "Text10", "Text11", "Text13", "Text14"}) {
            QCOMPARE(w->text(b), QString("0"));
            QVERIFY(locked(*w, b));
        }
        for (const char *b : {"Text9", "Text12", "Text15"}) {
            QCOMPARE(w->text(b), QString("11"));
            QVERIFY(!enabled(*w, b));
        }
        QCOMPARE(w->box("Text1")->font().pointSizeF(), 11.0);
    }

    // Anything but a whole number from 1 to 200 is refused before the question.
    void copiesRefused_data()
    {
        QTest::addColumn<QString>("count");
        for (const char *c : {"", " ", "0", "-1", "2.5", "201", "3份", "1e2", "99999999999", "２０１", "1 0"})
            QTest::newRow(c) << QString::fromUtf8(c);
    }
    void copiesRefused()
    {
        QFETCH(QString, count);
        open("pldy");
        w->box("Text26")->setFocus();
        printCopies(count);
        QCOMPARE(messages(), QStringList{"打印份数必须是1到200之间的整数"});
        QCOMPARE(p->scripted().last()->message.title, QString("信息提示"));
        QVERIFY(p->recorder().records.isEmpty());
        QCOMPARE(focusName(*w), QString("Text4"));
    }

    // A number of copies prints that many pages of one job, each with the three
    // lines as the boxes hold them, and ends the job after the last.
    void copiesPrinted_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<int>("pages");
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("3, blanks") << " 3 " << 3;
        QTest::newRow("200") << "200" << 200;
        // The one number rule: full-width digits from a Chinese input method, a sign.
        QTest::newRow("full-width") << "２" << 2;
        QTest::newRow("full-width, ideographic blanks") << "　１２　" << 12;
        QTest::newRow("+3") << "+3" << 3;
    }
    void copiesPrinted()
    {
        QFETCH(QString, count);
        QFETCH(int, pages);
        open("pldy");
        enter(*w, "Text1", "改名后的公司");
        printCopies(count);
        QCOMPARE(messages(), (QStringList{"你将打印快递单，是否确认打印？", "打印结束，按确定后退出"}));
        const Message &question = p->scripted().shown.first().message;
        QCOMPARE(question.title, QString("警告"));
        QCOMPARE(question.buttons, MsgButtons::YesNo);
        QCOMPARE(question.icon, MsgIcon::None);
        QCOMPARE(p->scripted().last()->message.title, QString());
        QCOMPARE(countRecords(p->recorder(), PrintRecord::JobStart), 1);
        QCOMPARE(countRecords(p->recorder(), PrintRecord::PageStart), pages);
        QCOMPARE(countRecords(p->recorder(), PrintRecord::JobEnd), 1);
        QVERIFY(!p->printer().jobOpen());
        const QList<PrintRecord> texts = p->recorder().texts();
        QCOMPARE(texts.size(), 3 * pages);
        for (int k = 0; k < pages; ++k) {
            const QString copy = QStringLiteral("copy %1").arg(k + 1);
            QVERIFY2(texts[3 * k].text == QString("改名后的公司"), qPrintable(copy));
            QVERIFY2(texts[3 * k].page == k + 1, qPrintable(copy));
            QVERIFY2(texts[3 * k + 1].text == QString("南京路 2 号"), qPrintable(copy));
            QVERIFY2(texts[3 * k + 2].text == QString("021-55554444"), qPrintable(copy));
        }
        // Nothing refills the boxes after the run.
        QCOMPARE(w->text("Text1"), QString("改名后的公司"));
    }

    // The end is told once the print system has taken the copies' job; a job it
    // did not take is told by its one failure message, and "打印结束" is not said.
    void endToldAfterTheHandOver_data()
    {
        QTest::addColumn<QString>("failure"); // the hand-over's; empty: taken
        QTest::newRow("taken") << QString();
        QTest::newRow("not taken") << QString("打印服务没有回应，打印内容已保存为文件 /tmp/批量.pdf。");
    }
    void endToldAfterTheHandOver()
    {
        QFETCH(QString, failure);
        open("pldy");
        printer().handOverFailure = failure;
        printCopies("3");
        QCOMPARE(countRecords(p->recorder(), PrintRecord::PageStart), 3);
        QCOMPARE(printer().handOversAwaited, 1);
        QCOMPARE(messages(), (QStringList{"你将打印快递单，是否确认打印？",
                                          failure.isEmpty() ? QString("打印结束，按确定后退出") : failure}));
        if (!failure.isEmpty()) {
            QCOMPARE(p->scripted().last()->message.title, QString("穆桥快递打印"));
            QCOMPARE(p->scripted().last()->message.icon, MsgIcon::Exclamation);
        }
    }

    // A copy with nothing on it is no print: said so instead of "打印结束", whatever
    // the number of copies, and no page, no job.
    void emptyCopyPrintsNothing_data()
    {
        QTest::addColumn<QString>("blank"); // what the three boxes hold
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
    }
    void emptyCopyPrintsNothing()
    {
        QFETCH(QString, blank);
        open("pldy");
        for (const char *b : {"Text1", "Text2", "Text3"})
            enter(*w, b, blank);
        w->setText("Text4", "2");
        p->recorder().clear();
        click(*w, "Command1");
        QCOMPARE(messages(), QStringList{"没有可打印的内容：公司名称、地址和电话都是空的。"});
        QCOMPARE(p->scripted().last()->message.title, QString("信息提示"));
        QVERIFY(p->recorder().records.isEmpty());
        QVERIFY(!p->printer().jobOpen());
        // One line is enough to print.
        enter(*w, "Text3", "021-55554444");
        printCopies("2");
        QCOMPARE(messages().last(), QString("打印结束，按确定后退出"));
        QCOMPARE(countRecords(p->recorder(), PrintRecord::PageStart), 2);
    }

    // A line that an offset puts off the page is named before anything prints; the
    // print goes on only when the user says so.
    void lineOffThePageIsTold_data()
    {
        QTest::addColumn<MsgResult>("answer");
        QTest::addColumn<int>("pages");
        QTest::newRow("No") << MsgResult::No << 0;
        QTest::newRow("Yes") << MsgResult::Yes << 2;
    }
    void lineOffThePageIsTold()
    {
        QFETCH(MsgResult, answer);
        QFETCH(int, pages);
        // 400 mm to the right: within what an offset may be, beyond an A4 sheet.
        QVERIFY(writeFile(layoutPath(*p, "pldy"), {"[MyApp]", "text16=22800"}));
        open("pldy");
        w->setText("Text4", "2");
        p->scripted().choiceAnswers = {answer == MsgResult::Yes ? QStringLiteral("仍然打印") : QStringLiteral("不打印")};
        p->scripted().answers = {MsgResult::Yes};
        p->recorder().clear();
        click(*w, "Command1");
        QCOMPARE(p->scripted().choices.size(), 1);
        const Choice &told = p->scripted().choices.first().choice;
        QVERIFY2(told.text.contains("公司名称“上海远方贸易”"), qPrintable(told.text));
        QVERIFY(!told.text.contains("南京路"));
        QVERIFY(told.text.contains("仍要打印吗？"));
        QCOMPARE(told.defaultButton, 2); // 不打印
        QCOMPARE(countRecords(p->recorder(), PrintRecord::PageStart), pages);
        if (answer == MsgResult::No) {
            QVERIFY(p->scripted().shown.isEmpty());
            QVERIFY(p->recorder().records.isEmpty());
        } else {
            QCOMPARE(messages(), (QStringList{"你将打印快递单，是否确认打印？", "打印结束，按确定后退出"}));
        }
    }

    void answerNoPrintsNothing()
    {
        open("pldy");
        printCopies("3", MsgResult::No);
        QCOMPARE(messages(), QStringList{"你将打印快递单，是否确认打印？"});
        QVERIFY(p->recorder().records.isEmpty());
        QCOMPARE(focusName(*w), QString("Command1"));
    }

    // The lines at their constants plus their offsets, in their sizes; a file value
    // shows in millimetres unrounded and prints as stored.
    void linesAtTheirPlaces_data()
    {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QList<double>>("expected"); // x, y, size of the three lines
        QTest::newRow("no file") << QStringList{}
                                 << QList<double>{2040, 2332, 11, 1166, 3381, 11, 2340, 3848, 11};
        QTest::newRow("offsets and sizes")
            << QStringList{"[MyApp]", "text16=114", "text17=-57", "text18=14", "text19=85.5", "text20=0",
                           "text21=9", "text22=100", "text23=12.5", "text24=10.5"}
            << QList<double>{2154, 2275, 14, 1251.5, 3381, 9, 2440, 3860.5, 10.5};
        // A stored size that is no size above 0 prints at 11.
        QTest::newRow("unusable sizes") << QStringList{"[MyApp]", "text18=0", "text21=abc", "text24=-3"}
                                        << QList<double>{2040, 2332, 11, 1166, 3381, 11, 2340, 3848, 11};
    }
    void linesAtTheirPlaces()
    {
        QFETCH(QStringList, file);
        QFETCH(QList<double>, expected);
        if (!file.isEmpty())
            QVERIFY(writeFile(layoutPath(*p, "pldy"), file));
        open("pldy");
        printCopies("1");
        const QList<PrintRecord> texts = p->recorder().texts();
        QCOMPARE(texts.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(texts[i].x, expected[3 * i]);
            QCOMPARE(texts[i].y, expected[3 * i + 1]);
            QCOMPARE(texts[i].fontSize, expected[3 * i + 2]);
        }
        // The screen boxes show the print sizes.
        QCOMPARE(w->box("Text1")->font().pointSizeF(), expected[2]);
        QCOMPARE(w->box("Text3")->font().pointSizeF(), expected[8]);
    }

    void fileValuesShowInMillimetres()
    {
        QVERIFY(writeFile(layoutPath(*p, "pldy"), {"[MyApp]", "text16=114", "text22=100", "text24=12"}));
        open("pldy");
        QCOMPARE(w->text("Text7"), QString("2"));
        QCOMPARE(w->text("Text13"), QString("1.75438596491228"));
        QCOMPARE(w->text("Text15"), QString("12"));
        QCOMPARE(w->text("Text9"), QString("11"));
    }

    // "保存(&S)": millimetres to twips, an empty offset box to "0", sizes as typed;
    // the boxes lock again and the lines show the new sizes.
    void saveWritesTheFile()
    {
        open("pldy");
        click(*w, "Command4");
        QVERIFY(editable(*w, "Text7"));
        QVERIFY(enabled(*w, "Text15"));
        type(*w, "Text7", "2");
        type(*w, "Text11", "");
        type(*w, "Text10", "1.5");
        w->setText("Text15", "12");
        click(*w, "Command3");
        QVERIFY(p->scripted().shown.isEmpty());
        QCOMPARE(iniValue(folder(), "text16"), QString("114"));
        QCOMPARE(iniValue(folder(), "text19"), QString("85.5"));
        QCOMPARE(iniValue(folder(), "text20"), QString("0"));
        QCOMPARE(w->text("Text11"), QString("0"));
        QCOMPARE(iniValue(folder(), "text24"), QString("12"));
        QCOMPARE(iniValue(folder(), "text18"), QString("11"));
        QVERIFY(locked(*w, "Text7"));
        QVERIFY(!enabled(*w, "Text15"));
        QCOMPARE(w->box("Text3")->font().pointSizeF(), 12.0);
        // The next opening reads them back.
        w.reset();
        open("pldy");
        QCOMPARE(w->text("Text7"), QString("2"));
        QCOMPARE(w->text("Text15"), QString("12"));
        printCopies("1");
        QCOMPARE(p->recorder().texts()[0].x, 2154.0);
        QCOMPARE(p->recorder().texts()[2].fontSize, 12.0);
    }

    // A size that is no number above 0 is refused: nothing is written.
    void unusableSizeRefused_data()
    {
        QTest::addColumn<QString>("size");
        for (const char *s : {"", "0", "-2", "abc", "12abc"})
            QTest::newRow(s) << QString::fromLatin1(s);
    }
    void unusableSizeRefused()
    {
        QFETCH(QString, size);
        open("pldy");
        click(*w, "Command4");
        type(*w, "Text7", "2");
        w->setText("Text12", size);
        click(*w, "Command3");
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(p->scripted().last()->message.title, QString("信息提示"));
        QVERIFY(!QFile::exists(layoutPath(*p, "pldy")));
        QCOMPARE(focusName(*w), QString("Text12"));
        QVERIFY(editable(*w, "Text7"));
        printCopies("1");
        QCOMPARE(p->recorder().texts()[0].x, 2040.0); // the holders kept their values
    }

    // A settings file that cannot be written is reported; the window stays usable.
    void failedWriteReported()
    {
        QVERIFY(QDir(folder()).mkdir("pldy.ini"));
        open("pldy");
        // The folder in the file's place is told once at open.
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(p->scripted().last()->message.text,
                 QString("设置文件 pldy.ini 是一个文件夹，不是文件，没有读取。\n"
                         "本窗口按默认值工作，也不会改写这个文件；要保存设置，请先把它移走或删除。"));
        click(*w, "Command4");
        type(*w, "Text7", "2");
        click(*w, "Command3");
        QCOMPARE(p->scripted().shown.size(), 2);
        QVERIFY2(p->scripted().last()->message.text.contains("pldy.ini"),
                 qPrintable(p->scripted().last()->message.text));
        printCopies("1");
        QCOMPARE(p->recorder().texts().size(), 3);
    }

    // "--" only after a search by name that found; "-" on every other path.
    void phoneLineSeparators()
    {
        open("pldy");
        enter(*w, "Text26", "大学");
        click(*w, "Command5");
        QCOMPARE(w->text("Text3"), QString("010--62750000"));
        QCOMPARE(focusName(*w), QString("Text26"));
        type(*w, "Text26", "bjdx");
        click(*w, "Command10");
        QCOMPARE(w->text("Text3"), QString("010-62750000"));
        enter(*w, "Text26", "大学");
        click(*w, "Command5");
        QCOMPARE(w->text("Text3"), QString("010--62750000"));
        gridOf(*w)->clickRow(0);
        QCOMPARE(w->text("Text3"), QString("010-62750000"));
        click(*w, "Command2");
        QCOMPARE(w->text("Text1"), QString("上海远方贸易"));
        QCOMPARE(w->text("Text3"), QString("021-55554444"));
        QCOMPARE(w->text("Text26"), QString("大学"));
        // Nothing found, answered No: every customer, the first shown, focus on exit.
        p->scripted().answers.push_back(MsgResult::No);
        enter(*w, "Text26", "无此公司");
        click(*w, "Command5");
        QCOMPARE(w->text("Text3"), QString("021-55554444"));
        QCOMPARE(focusName(*w), QString("Command6"));
    }

    // The spinner is the arrows of the copies box: no number of its own, at the
    // box's right edge, as tall as the box.
    void spinnerIsTheBoxArrows()
    {
        open("pldy");
        auto *updown = w->findChild<QSpinBox *>("UpDown1");
        QVERIFY(updown);
        QLineEdit *copies = w->box("Text4");
        QLineEdit *own = updown->findChild<QLineEdit *>();
        QVERIFY(own);
        QVERIFY(!own->isVisible());
        QCOMPARE(own->width(), 0);
        QCOMPARE(updown->x(), copies->x() + copies->width());
        QCOMPARE(updown->y(), copies->y());
        QCOMPARE(updown->height(), copies->height());
        QVERIFY2(updown->width() < copies->height(), qPrintable(QString::number(updown->width())));
        QCOMPARE(updown->focusPolicy(), Qt::NoFocus);
        // Nothing of the spinner's number is drawn: its picture is the same whatever
        // number it holds (away from the ends, where an arrow greys out).
        updown->setValue(5);
        const QImage five = updown->grab().toImage();
        updown->setValue(188);
        QCOMPARE(w->text("Text4"), QString("188"));
        QCOMPARE(updown->grab().toImage(), five);
    }

    // Up and Down in the copies box step it as the arrows do, from what it holds.
    void arrowKeysStepTheCopies()
    {
        open("pldy");
        QLineEdit *copies = w->box("Text4");
        copies->setFocus();
        enter(*w, "Text4", "２");
        QTest::keyClick(copies, Qt::Key_Up);
        QCOMPARE(w->text("Text4"), QString("3"));
        QTest::keyClick(copies, Qt::Key_Down);
        QTest::keyClick(copies, Qt::Key_Down);
        QTest::keyClick(copies, Qt::Key_Down);
        QCOMPARE(w->text("Text4"), QString("1"));
        enter(*w, "Text4", "200");
        QTest::keyClick(copies, Qt::Key_Up);
        QCOMPARE(w->text("Text4"), QString("200"));
        QCOMPARE(focusName(*w), QString("Text4"));
    }

    // The spinner steps the number of copies from 1 to 200.
    void spinner()
    {
        open("pldy");
        auto *updown = w->findChild<QSpinBox *>("UpDown1");
        QVERIFY(updown);
        updown->stepUp();
        QCOMPARE(w->text("Text4"), QString("2"));
        type(*w, "Text4", "200");
        updown->stepUp();
        QCOMPARE(w->text("Text4"), QString("200"));
        updown->setValue(1);
        updown->stepDown();
        QCOMPARE(w->text("Text4"), QString("1"));
    }

    void printableHeight()
    {
        p->recorder().printableHeight = 7201;
        open("pldy");
        QCOMPARE(w->text("Label5"), QString("13.52"));
    }

    void exitUnloads()
    {
        open("pldy");
        click(*w, "Command6");
        QVERIFY(!w->isVisible());
    }

    void mainWindowButton()
    {
        registerProgramWindows(WindowRegistry::program());
        zbd main(*p, WindowRegistry::program());
        main.show();
        QPushButton *b = main.button("Command4");
        QVERIFY(b && b->isEnabled());
        QString seen;
        p->modalScript().actions.push_back([&](QDialog *d) { seen = d->windowTitle(); });
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(p->modalScript().opened, QStringList{"pldy"});
        QCOMPARE(seen, QString("批量打印"));
    }
};

QTEST_MAIN(TestPldy)
#include "test_pldy.moc"
