/*
 * Runs the main window and its about box against a test platform, so that messages, modal dialogs,
 * shell calls and the time are recorded or set by the tests instead of reaching the desktop. Each
 * test gets a new platform, window registry and shown main window, torn down in the opposite order
 * afterwards. A test queues the answers or dialog actions it needs, then clicks a button or
 * triggers a menu entry, and last compares what the platform recorded. The carrier window stkd is
 * registered here as a plain dialog, so that its creation and deletion can be counted.
 */
#include "app/about.h"
#include "app/appsettings.h"
#include "app/appwindows.h"
#include "records/database.h"
#include "app/zbd.h"
#include "printing/fontalias.h"
#include "platform/profilefile.h"
#include "platform/testing/testplatform.h"
#include "ui/windowregistry.h"
#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

using namespace mq;

namespace {

// A window of the program that counts its close requests.
class OtherWindow : public QWidget {
public:
    // Counts requests, not successful closings: a value of 2 would mean that the exit code closed
    // the same window twice.
    int closes = 0;

protected:
    // Qt sends this event for close() on a hidden window too, which is why
    // exitYesClosesEveryWindow() can expect a count of 1 from a window that was never shown.
    void closeEvent(QCloseEvent *e) override
    {
        ++closes;
        e->accept();
    }
};

// Turns twips into pixels at 15 twips each, which is 96 dpi. The division drops remainders, but
// the measures used here are multiples of 15: 8040, 840, 1095, 375 becomes 536, 56, 73, 25.
QRect px(int left, int top, int width, int height)
{
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function, and again for each row of a
// data-driven one, so no row sees messages, files or windows left by another.
class TestZbd : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;
    // Declared after the platform and before the window. Members are destroyed in reverse order,
    // so the window goes first even if cleanup() has not run.
    std::unique_ptr<WindowRegistry> registry;
    std::unique_ptr<zbd> w;
    int stkdCreated = 0;
    // A QPointer turns null by itself when its dialog is destroyed, so the tests can ask whether a
    // window is gone without touching freed memory.
    QList<QPointer<QDialog>> stkdWindows;

    // Clicks the button with that object name. A missing button fails the test, but QVERIFY2
    // returns from this helper only, so the calling test runs on to its next line.
    void press(const QString &name)
    {
        QPushButton *b = w->button(name);
        QVERIFY2(b, qPrintable("no button " + name));
        QTest::mouseClick(b, Qt::LeftButton);
    }

private slots:
    // The platform and the registry must exist before the window, which takes references to both.
    // The wait at the end lets the window reach the screen before a test clicks in it; it also
    // runs the event loop, so the window's clock may already have ticked when a test begins.
    void init()
    {
        p = std::make_unique<TestPlatform>();
        registry = std::make_unique<WindowRegistry>();
        registerAppWindows(*registry);
        // Qt Test uses one object for all its test functions, so these two would otherwise carry
        // the counts of the test before.
        stkdCreated = 0;
        stkdWindows.clear();
        // The factory runs at each opening, not here. It gives the dialog the parent it is handed
        // and keeps just a weak pointer to it, so ownership stays with the code that opens the
        // window. The entry is added before the main window is built, and it is what makes
        // Command44 an enabled button in these tests.
        registry->add("stkd", [this](Platform &, QWidget *parent) {
            auto *d = new QDialog(parent);
            d->setObjectName("stkd");
            ++stkdCreated;
            stkdWindows << d;
            return d;
        });
        w = std::make_unique<zbd>(*p, *registry);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    }
    // The window was built on the registry and the platform, so it goes first. The databases are
    // closed once no window is left to use them and while the platform still exists.
    void cleanup()
    {
        w.reset();
        registry.reset();
        Database::closeAll();
        p.reset();
    }

    // The client area has a fixed size, while the menu bar's height depends on the style and font.
    // The bar's height is therefore measured, and the window must be exactly that much taller than
    // 548. A native menu bar would lie outside the window and break this sum, so it is ruled out
    // at the end.
    void windowCaptionAndClientArea()
    {
        QCOMPARE(w->objectName(), QString("zbd"));
        QCOMPARE(w->windowTitle(), QString("穆桥快递打印"));
        QCOMPARE(w->client()->size(), QSize(794, 548)); // 11910 x 8220 twips
        QCOMPARE(w->centralWidget(), w->client());
        QCOMPARE(w->client()->y(), w->menuBar()->geometry().bottom() + 1);
        QCOMPARE(w->size(), QSize(794, w->menuBar()->height() + 548));
        QVERIFY(!w->menuBar()->isNativeMenuBar());
    }

    void buttons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Places and sizes in twips, which buttons() converts with px(). Command8 at 840, 2280
        // with 1215 x 615 must lie at pixel 56, 152 and measure 81 x 41. Columns of normal width
        // are 1320 twips or 88 pixels apart, rows of the grid 720 twips or 48 pixels. A button
        // added to the window needs a row here and a higher count in
        // onlyTheTableButtonsAreShown().
        const struct {
            const char *name, *caption;
            int left, top, width, height;
        } rows[] = {
            {"Command29", "计算器", 8040, 840, 1095, 375},    {"Command38", "穆桥导航", 9240, 840, 1335, 375},
            {"Command43", "手机充值", 10680, 840, 1215, 375}, {"Command8", "EMS(国内)", 840, 2280, 1215, 615},
            {"Command23", "EMS(国际)", 2160, 2280, 1215, 615}, {"Command16", "快递包裹", 3480, 2280, 1215, 615},
            {"Command32", "普通包裹", 4800, 2280, 1215, 615}, {"Command33", "中铁快运", 6120, 2280, 1215, 615},
            {"Command11", "顺丰速运", 7440, 2280, 1215, 615}, {"Command50", "顺丰（二）", 8760, 2280, 1215, 615},
            {"Command51", "鸿通快运", 10080, 2280, 1215, 615}, {"Command44", "申通快递", 840, 3000, 1215, 615},
            {"Command22", "圆通速递", 2160, 3000, 1215, 615}, {"Command18", "中通速递", 3480, 3000, 1215, 615},
            {"Command39", "韵达快运", 4800, 3000, 1215, 615}, {"Command49", "韵达（二）", 6120, 3000, 1215, 615},
            {"Command21", "天天快递", 7440, 3000, 1215, 615}, {"Command40", "汇通快运", 8760, 3000, 1215, 615},
            {"Command52", "百世快运", 10080, 3000, 1215, 615}, {"Command14", "长宇物流", 840, 3720, 1215, 615},
            {"Command12", "全一快递", 2160, 3720, 1215, 615}, {"Command24", "宅急送", 3480, 3720, 1215, 615},
            {"Command45", "港中能达", 4800, 3720, 1215, 615}, {"Command13", "大田快递", 6120, 3720, 1215, 615},
            {"Command1", "优速快递", 7440, 3720, 1215, 615},  {"Command9", "飞羚速递", 8760, 3720, 1215, 615},
            {"Command53", "德邦快递", 10080, 3720, 1215, 615}, {"Command6", "力扬快递", 840, 4440, 1215, 615},
            {"Command35", "国通快递", 2160, 4440, 1215, 615}, {"Command47", "速尔快递", 3480, 4440, 1215, 615},
            {"Command46", "快捷快递", 4800, 4440, 1215, 615}, {"Command42", "飞康达物流", 6120, 4440, 1335, 615},
            {"Command17", "伟仕博", 7560, 4440, 975, 615},    {"Command5", "宅急送(代收)", 8640, 4440, 1455, 615},
            {"Command10", "鑫飞鸿速递", 840, 5160, 1335, 615}, {"Command4", "批量打印", 2280, 5160, 1215, 615},
            {"Command48", "代发快递", 3600, 5160, 1215, 615}, {"Command25", "通用快递(国内)", 4920, 5160, 1695, 615},
            {"Command30", "DHL", 6720, 5160, 855, 615},       {"Command20", "UPS", 7680, 5160, 855, 615},
            {"Command19", "FedEx", 8640, 5160, 855, 615},     {"Command31", "TNT", 9600, 5160, 855, 615},
            {"Command26", "通用快递(国际)", 840, 5880, 1695, 615}, {"Command27", "普通打印设置", 2640, 5880, 1455, 615},
        };
        // The object name serves as the row's tag as well, so a failure names the button
        // concerned.
        for (const auto &r : rows)
            QTest::newRow(r.name) << r.name << QString::fromUtf8(r.caption) << r.left << r.top << r.width << r.height;
    }
    // The geometry is relative to the parent, so the parent check has to hold for the coordinates
    // to mean a place in the client area. The height decides the expected font size: 615 twips
    // marks a grid button with 10.5 points, and the three buttons of 375 get 9. The family is
    // compared after resolveFontFamily(), because the font in use may bear another name than 宋体.
    void buttons()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, left);
        QFETCH(int, top);
        QFETCH(int, width);
        QFETCH(int, height);
        QPushButton *b = w->button(name);
        QVERIFY(b);
        QCOMPARE(b->text(), caption);
        QCOMPARE(b->parentWidget(), w->client());
        QCOMPARE(b->geometry(), px(left, top, width, height));
        QVERIFY(b->isVisible());
        QVERIFY(!b->autoDefault());
        // The grid's buttons in 宋体 10.5, the tool buttons in the window's font.
        QCOMPARE(b->font().family(), resolveFontFamily("宋体"));
        QCOMPARE(b->font().pointSizeF(), height == 615 ? 10.5 : 9.0);
    }

    // Counts hidden and nested buttons too, since findChildren() searches the whole tree under the
    // client area. Together with buttons(), which finds 44 different names, this proves that there
    // is no button besides those in the table.
    void onlyTheTableButtonsAreShown()
    {
        QCOMPARE(w->client()->findChildren<QPushButton *>().size(), 44);
    }

    // Compares the entries in order, by object name and by caption. Four of the names belong to
    // sub-menus; bssz01 and tcxt00 act directly when triggered, as other tests here do.
    void menuBar()
    {
        QStringList names, captions;
        for (QAction *a : w->menuBar()->actions()) {
            names << a->objectName();
            captions << a->text();
        }
        QCOMPARE(names, (QStringList{"bssz01", "khsz00", "sjcz00", "njsz00", "xtbz00", "tcxt00"}));
        QCOMPARE(captions, (QStringList{"【本司设置】", "【客户设置】", "【数据操作】", "【内件设置】", "【帮助关于】",
                                        "【退出系统】"}));
    }

    // The two lists of a row run in parallel, so the separator needs a place in both: khszf1 in
    // the names and an empty string in the captions. Leaving it out of one would shift the entries
    // behind it.
    void subMenus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("captions");
        // The separator is an entry without caption.
        QTest::newRow("khsz00") << "khsz00"
                                << QStringList{"khszc1", "khszc2", "kfszc3", "khszf1", "khszc4", "khszc5", "khszc6"}
                                << QStringList{"客户添加", "客户管理", "客户查询", "", "信封打印", "标签打印", "发票签收单"};
        QTest::newRow("sjcz00") << "sjcz00" << QStringList{"sjcz01", "sjcz02", "sjcz03", "sjc04"}
                                << QStringList{"数据备份", "数据恢复", "客户信息导入", "数据清空"};
        QTest::newRow("njsz00") << "njsz00" << QStringList{"njsz01", "njsz02"}
                                << QStringList{"内件名称添加", "内件名称管理"};
        QTest::newRow("xtbz00") << "xtbz00" << QStringList{"xtbzc1", "xtbzc2"} << QStringList{"帮助", "关于"};
    }
    // A sub-menu is looked up as a QMenu by the same object name that menuBar() reads from its
    // action, so both objects have to carry the name.
    void subMenus()
    {
        QFETCH(QString, menu);
        QFETCH(QStringList, names);
        QFETCH(QStringList, captions);
        QMenu *m = w->findChild<QMenu *>(menu);
        QVERIFY(m);
        QStringList gotNames, gotCaptions;
        for (QAction *a : m->actions()) {
            gotNames << a->objectName();
            gotCaptions << a->text();
        }
        QCOMPARE(gotNames, names);
        QCOMPARE(gotCaptions, captions);
    }

    // An entry that opens a window is enabled just when that window is in the registry. Command44
    // is enabled through the stkd that init() adds, while nothing registers a window for Command8.
    // The calculator, the web pages and the exit need no window, and the sub-menu khsz00 stays
    // enabled although its entries khszc1 and khszc4 are not.
    void entriesOfUnregisteredWindowsAreDisabled_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("registered carrier") << "Command44" << true;
        QTest::newRow("unregistered carrier") << "Command8" << false;
        QTest::newRow("calculator") << "Command29" << true;
        QTest::newRow("navigation page") << "Command38" << true;
        QTest::newRow("top-up page") << "Command43" << true;
        QTest::newRow("about") << "xtbzc2" << true;
        QTest::newRow("help") << "xtbzc1" << true;
        QTest::newRow("exit") << "tcxt00" << true;
        QTest::newRow("sub-menu") << "khsz00" << true;
        QTest::newRow("unregistered customer add") << "khszc1" << false;
        QTest::newRow("unregistered item names") << "njsz02" << false;
        QTest::newRow("unregistered envelopes") << "khszc4" << false;
        QTest::newRow("sender settings") << "bssz01" << true;
        QTest::newRow("print adjustment") << "Command27" << true;
        QTest::newRow("backup") << "sjcz01" << true;
        QTest::newRow("restore") << "sjcz02" << true;
    }
    // A name is tried as a button first and as a menu entry second, so one table can serve both
    // kinds. A name that is neither fails with that name in the output.
    void entriesOfUnregisteredWindowsAreDisabled()
    {
        QFETCH(QString, name);
        QFETCH(bool, enabled);
        if (QPushButton *b = w->button(name)) {
            QCOMPARE(b->isEnabled(), enabled);
        } else {
            QAction *a = w->menuEntry(name);
            QVERIFY2(a, qPrintable(name));
            QCOMPARE(a->isEnabled(), enabled);
        }
    }

    // The form column is the name under which the registry knows the window, the caption its
    // title. Both are checked, because a wrong window and a wrongly titled one are different
    // mistakes.
    void programWindowsOpenFromTheirEntries_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("【本司设置】") << "bssz01" << "bssz" << "本公司设置";
        QTest::newRow("普通打印设置") << "Command27" << "dyjsz" << "打印机设置";
        QTest::newRow("数据备份") << "sjcz01" << "sjbf" << "数据备份";
        QTest::newRow("数据恢复") << "sjcz02" << "sjhf" << "数据恢复";
    }
    void programWindowsOpenFromTheirEntries()
    {
        QFETCH(QString, entry);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QString seen;
        // The action has to be queued before the click, because the dialog opens and closes within
        // it. The title is copied out while the dialog still exists.
        p->modalScript().actions.push_back([&](QDialog *d) { seen = d->windowTitle(); });
        if (QPushButton *b = w->button(entry))
            QTest::mouseClick(b, Qt::LeftButton);
        else
            w->menuEntry(entry)->trigger();
        QCOMPARE(p->modalScript().opened, QStringList{form});
        QCOMPARE(seen, caption);
    }

    // Two presses must run the factory twice, give both dialogs the main window as parent and
    // leave neither alive. A window kept for reuse would show up as a count of 1 or as a pointer
    // that is not null.
    void registeredButtonOpensAFreshWindowEachTime()
    {
        QList<QWidget *> parents;
        // One action for each opening; each adds the parent of its own dialog, so the list ends up
        // with two entries.
        for (int i = 0; i < 2; ++i)
            p->modalScript().actions.push_back([&](QDialog *d) { parents << d->parentWidget(); });
        press("Command44");
        press("Command44");
        QCOMPARE(p->modalScript().opened, (QStringList{"stkd", "stkd"}));
        QCOMPARE(stkdCreated, 2);
        QCOMPARE(parents, (QList<QWidget *>{w.get(), w.get()}));
        QCOMPARE(stkdWindows.size(), 2);
        QVERIFY(stkdWindows[0].isNull()); // deleted once closed
        QVERIFY(stkdWindows[1].isNull());
    }

    // After Yes the main window closes the program's other top-level windows, hidden ones
    // included, and each is asked once. A single question appears however many windows there are.
    void exitYesClosesEveryWindow()
    {
        OtherWindow shown, hidden;
        shown.show();
        p->scripted().answers = {MsgResult::Yes};
        QVERIFY(w->close());
        QVERIFY(!w->isVisible());
        QCOMPARE(shown.closes, 1);
        QCOMPARE(hidden.closes, 1);
        QVERIFY(!shown.isVisible());
        QCOMPARE(p->scripted().shown.size(), 1);
        const Message &m = p->scripted().last()->message;
        QCOMPARE(m.text, QString("是否退出〖穆桥快递打印〗？"));
        QCOMPARE(m.title, QString("穆桥快递打印"));
        QCOMPARE(m.icon, MsgIcon::Question);
        QCOMPARE(m.buttons, MsgButtons::YesNo);
        // Yes is the preselected answer, so a plain Enter quits.
        QCOMPARE(m.defaultButton, MsgResult::Yes);
    }

    // No must refuse the close event, which makes close() return false, and must do so before any
    // other window is closed or the timer is stopped. Otherwise the user would stay in a
    // half-closed program.
    void exitNoKeepsTheWindowAndItsClock()
    {
        OtherWindow other;
        other.show();
        p->scripted().answers = {MsgResult::No};
        QVERIFY(!w->close());
        QVERIFY(w->isVisible());
        QVERIFY(w->clockTimer()->isActive());
        QCOMPARE(other.closes, 0);
        QCOMPARE(p->scripted().shown.size(), 1);
    }

    // The menu entry has to lead to the same question as closing the window. No comes first,
    // because the window must still be open for the second trigger.
    void exitEntryAsksTheSameQuestion()
    {
        p->scripted().answers = {MsgResult::No};
        w->menuEntry("tcxt00")->trigger();
        QCOMPARE(p->scripted().shown.size(), 1);
        QCOMPARE(p->scripted().last()->message.text, QString("是否退出〖穆桥快递打印〗？"));
        QVERIFY(w->isVisible());
        // Sets a new list of answers for the second question.
        p->scripted().answers = {MsgResult::Yes};
        w->menuEntry("tcxt00")->trigger();
        QVERIFY(!w->isVisible());
    }

    void statusBarAndClock()
    {
        auto *bar = w->findChild<QStatusBar *>("StatusBar1");
        QVERIFY(bar);
        // In pixels 0, 525, 794, 23: the bar spans the full width and ends at 525 + 23 = 548, the
        // height of the client area.
        QCOMPARE(bar->geometry(), px(0, 8220 - 345, 11910, 345));
        QCOMPARE(w->panelText(1), QString("欢迎使用穆桥快递打印"));
        QCOMPARE(w->clockTimer()->objectName(), QString("Timer1"));
        QCOMPARE(w->clockTimer()->interval(), 100);
        QVERIFY(w->clockTimer()->isActive());

        // A second window is needed for the empty first text, because the one from init() may have
        // ticked while it was waiting to be exposed. This one cannot tick before QTRY_COMPARE runs
        // the event loop, which then polls until the text matches or its time limit ends.
        zbd fresh(*p, *registry);
        QCOMPARE(fresh.panelText(2), QString()); // first text at the first tick
        QTRY_COMPARE(fresh.panelText(2), QString("2015年12月6日    14:03:25"));
        // Moving the platform's clock must show at a later tick, so the time is read anew and not
        // counted on from the start. The date also checks that month and day have no leading zero:
        // 2016年1月1日, then four spaces.
        p->fixedClock().time = QDateTime(QDate(2016, 1, 1), QTime(0, 0, 0));
        QTRY_COMPARE(fresh.panelText(2), chineseDateTimeText(p->fixedClock().time));
        QVERIFY(fresh.panelText(2).startsWith("2016年1月1日    "));
    }

    // Each press starts another calculator, with no check for one already running. The last two
    // lines make sure that it neither opens a web address nor shows a message.
    void calculatorStartsEachPress()
    {
        press("Command29");
        press("Command29");
        press("Command29");
        QCOMPARE(p->recordedShell().calculators, 3);
        QVERIFY(p->recordedShell().addresses.isEmpty());
        QVERIFY(p->scripted().shown.isEmpty());
    }

    // No calculator installed: the user is told which ones were tried.
    void noCalculatorIsSaid()
    {
        // Must be set before the press. The start then fails, so the count stays at 0 and the
        // message takes its place.
        p->recordedShell().calculatorInstalled = false;
        press("Command29");
        QCOMPARE(p->recordedShell().calculators, 0);
        QVERIFY(p->scripted().last());
        QCOMPARE(p->scripted().last()->message.text,
                 QString("没有找到计算器（试过：gnome-calculator、kcalc、galculator、xcalc）。请安装其中一个计算器。"));
        QCOMPARE(p->scripted().last()->message.title, QString("信息提示"));
    }

    // The key column holds the name of the entry in the settings file that can replace the
    // built-in address.
    void webEntriesOpenTheirAddresses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("address");
        QTest::newRow("穆桥导航") << "Command38" << AppSettings::kNavigationUrl << "https://www.hao123.com/";
        QTest::newRow("手机充值") << "Command43" << AppSettings::kTopUpUrl << "https://chongzhi.jd.com/";
        QTest::newRow("帮助") << "xtbzc1" << AppSettings::kHelpUrl << "https://www.kuaidi100.com/";
    }
    void webEntriesOpenTheirAddresses()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        QFETCH(QString, address);
        const auto activate = [&] {
            if (QPushButton *b = w->button(name))
                QTest::mouseClick(b, Qt::LeftButton);
            else
                w->menuEntry(name)->trigger();
        };
        // With no address in the settings file yet, the built-in one is used.
        activate();
        QCOMPARE(p->recordedShell().addresses, QStringList{address});

        // The settings file overrides the address at the next press.
        QVERIFY(ProfileFile::write(p->filePath("settings.ini"), "Settings", key, "https://example.cn/" + key));
        activate();
        QCOMPARE(p->recordedShell().addresses, (QStringList{address, "https://example.cn/" + key}));
        QVERIFY(p->modalScript().opened.isEmpty());
    }

    // The action plays the user: it shows the box, reads it and clicks OK. Everything checked
    // later is copied into locals, so nothing depends on the dialog after it has closed.
    void aboutOpensFromTheMenuAndClosesWithOk()
    {
        bool wasShown = false, hidden = false;
        QString caption, web;
        p->modalScript().actions.push_back([&](QDialog *d) {
            d->show();
            wasShown = d->isVisible();
            caption = d->windowTitle();
            web = d->findChild<QLabel *>("Label5")->text();
            QTest::mouseClick(d->findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
            hidden = !d->isVisible();
        });
        w->menuEntry("xtbzc2")->trigger();
        QCOMPARE(p->modalScript().opened, QStringList{"about"});
        QVERIFY(wasShown);
        QVERIFY(hidden);
        QCOMPARE(caption, QString("关于穆桥快递打印"));
        QCOMPARE(web, QString("https://www.kuaidi100.com/"));
        QVERIFY(w->isVisible());
    }

    // The box lives on the stack with the main window as its parent. It is destroyed at the end of
    // the test, before cleanup() deletes the parent, and so is not deleted a second time.
    void aboutBoxControls()
    {
        about box(*p, w.get());
        QCOMPARE(box.size(), QSize(394, 235)); // 5910 x 3525 twips
        QCOMPARE(box.text("lblTitle"), QString("穆桥快递打印软件"));
        QVERIFY(box.control("lblTitle")->font().bold());
        QCOMPARE(box.control("lblTitle")->font().pointSizeF(), 10.5);
        // The project's version, as --version and the package give it.
        QCOMPARE(box.text("lblVersion"), QString("版本 " MQ_PROJECT_VERSION));
        QCOMPARE(box.text("Label2"), QString("网站："));
        QVERIFY(box.control("Label5")->font().underline());
        // A QLabel draws its text in the palette's WindowText colour, so this is the visible
        // colour of the link.
        QCOMPARE(box.control("Label5")->palette().color(QPalette::WindowText), QColor(Qt::blue));
        for (const char *name : {"Image1", "Image2"})
            QVERIFY(!qobject_cast<QLabel *>(box.control(name))->pixmap().isNull());
        for (const char *name : {"Line1_0", "Line1_1"})
            QVERIFY(box.control(name));
        QCOMPARE(box.button("cmdOK")->text(), QString("确定"));
        // Catches a control that sticks out of the box, even by one pixel, whatever its name.
        const QRect client = box.rect();
        for (QWidget *c : box.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            QVERIFY2(client.contains(c->geometry()), qPrintable(c->objectName()));
    }

    // The label is clicked in a box shown without a modal loop, so the test goes on by itself and
    // no dialog action has to be queued.
    void aboutWebAddressClick()
    {
        about box(*p, w.get());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::mouseClick(box.control("Label5"), Qt::LeftButton);
        QCOMPARE(p->recordedShell().addresses, QStringList{"https://www.kuaidi100.com/"});
    }

    // Return on the main block and Enter on the number pad are two different keys in Qt, so each
    // has its own row.
    void aboutClosesWithEnterAndEscape_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("escape") << int(Qt::Key_Escape);
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
    }
    void aboutClosesWithEnterAndEscape()
    {
        QFETCH(int, key);
        about box(*p, w.get());
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTest::keyClick(&box, Qt::Key(key));
        QVERIFY(!box.isVisible());
    }
};

// QTEST_MAIN supplies main() with the application object that widgets need. A class with Q_OBJECT
// in a .cpp file also needs its .moc included below it, or its meta-object is missing at link
// time.
QTEST_MAIN(TestZbd)
#include "test_zbd.moc"
