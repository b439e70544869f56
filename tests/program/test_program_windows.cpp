/*
 * Drives the program's main window by clicks and menu triggers and compares what opens with the
 * expected form names and captions. The window registry is filled once before the first test,
 * while each test gets its own platform and main window. A modal window can be looked at only
 * while it is open, so a test queues an action on the modal script, clicks, and then checks what
 * the action stored in local variables. Two tests click nothing and hold the registry against the
 * entry tables and the site settings.
 */
#include "records/database.h"
#include "app/appsettings.h"
#include "app/zbd.h"
#include "app/zbdentries.h"
#include "program/programwindows.h"
#include "support/windowtest.h"
#include "ui/windowregistry.h"
#include "waybill/core/carrierwindow.h"
#include <QAbstractItemView>
#include <QAction>
#include "records/view.h"

using namespace mq;
using namespace mq::test;

// The main window of the whole program: every entry opens its window.
class TestProgramWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;
    // Built on *p, so it is declared after p and must be destroyed before it.
    std::unique_ptr<zbd> w;

private slots:
    void initTestCase() { registerProgramWindows(WindowRegistry::program()); }
    void init()
    {
        p = std::make_unique<TestPlatform>();
        w = std::make_unique<zbd>(*p, WindowRegistry::program());
        w->show();
    }
    void cleanup()
    {
        // The window goes first because it was built on *p; connections are closed while p still
        // exists.
        w.reset();
        Database::closeAll();
        p.reset();
    }

    void entriesOpenTheirWindows_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("申通快递") << "Command44" << "stkd" << "申通快递";
        QTest::newRow("圆通速递") << "Command22" << "ytsd" << "圆通速递";
        QTest::newRow("中通速递") << "Command18" << "ztsd" << "中通速递";
        QTest::newRow("通用快递(国内)") << "Command25" << "tytolmgn" << "通用快递打印(国内)";
        QTest::newRow("通用快递(国际)") << "Command26" << "tytolmgj" << "通用快递打印(国际)";
        QTest::newRow("EMS(国际)") << "Command23" << "emsgj" << "国际邮政特快专递";
        QTest::newRow("EMS(国内)") << "Command8" << "ems" << "中国邮政特快专递";
        QTest::newRow("速尔快递") << "Command47" << "sekd" << "速尔快递";
        QTest::newRow("港中能达") << "Command45" << "gznd" << "港中能达";
        QTest::newRow("客户添加") << "khszc1" << "khsz1" << "客户添加";
        QTest::newRow("客户管理") << "khszc2" << "khsz2" << "客户管理";
        // Entry names are looked up as written, so this one must match the main window's own
        // spelling.
        QTest::newRow("客户查询") << "kfszc3" << "khsz3" << "客户查询";
        QTest::newRow("客户信息导入") << "sjcz03" << "khxxdr" << "客户信息导入";
        QTest::newRow("数据清空") << "sjc04" << "sjqk" << "清空客户所有数据";
        QTest::newRow("内件名称添加") << "njsz01" << "njsz1" << "内件名称添加";
        QTest::newRow("内件名称管理") << "njsz02" << "njsz2" << "内件名称管理";
    }
    void entriesOpenTheirWindows()
    {
        QFETCH(QString, entry);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        QString seen;
        // Queued before the click; it writes to a local by reference, which is still alive when
        // the window opens.
        p->modalScript().actions.push_back([&](QDialog *d) { seen = d->windowTitle(); });
        // A name that is no button gives null and is tried as a menu entry, so a row need not say
        // which kind it is.
        if (QPushButton *b = w->button(entry)) {
            QVERIFY(b->isEnabled());
            QTest::mouseClick(b, Qt::LeftButton);
        } else {
            QAction *a = w->menuEntry(entry);
            QVERIFY2(a && a->isEnabled(), qPrintable(entry));
            a->trigger();
        }
        // Comparing the whole list also fails when nothing opened or when a second window followed
        // the first.
        QCOMPARE(p->modalScript().opened, QStringList{form});
        QCOMPARE(seen, caption);
    }

    // Every window the main window names is part of the program, and its entry is usable.
    void everyEntryOpensABuiltWindow()
    {
        const WindowRegistry &windows = WindowRegistry::program();
        for (const MainButton &b : mainButtons()) {
            if (b.action != MainAction::OpenForm)
                continue;
            QVERIFY2(windows.has(QString::fromLatin1(b.target)), b.target);
            QVERIFY2(w->button(QString::fromLatin1(b.name))->isEnabled(), b.name);
        }
        for (const MainMenuEntry &m : mainMenu()) {
            if (m.action != MainAction::OpenForm)
                continue;
            QVERIFY2(windows.has(QString::fromLatin1(m.target)), m.target);
            QVERIFY2(w->menuEntry(QString::fromLatin1(m.name))->isEnabled(), m.name);
        }
    }

    // The web sites in the settings file are tied to the carrier windows: each
    // "Site.<form>" key is the form name of a window whose label opens the site,
    // and each such window has its key (a misspelt key is a window without one).
    void siteSettingsAreTheCarrierWindows()
    {
        const WindowRegistry &windows = WindowRegistry::program();
        QStringList opening;
        for (const QString &form : windows.forms()) {
            // Created without a parent, so the unique_ptr is the sole owner and the window is gone
            // before the next form is built.
            std::unique_ptr<QDialog> d(windows.create(form, *p, nullptr));
            QVERIFY2(d, qPrintable(form));
            if (const auto *carrier = qobject_cast<CarrierWindow *>(d.get()); carrier && carrier->opensCarrierSite())
                opening << form;
        }
        // With no such window and no key, both loops below would pass without checking anything.
        QVERIFY(!opening.isEmpty());
        QStringList keyed = AppSettings::siteForms();
        keyed.sort();
        // The two loops compare the sets in both directions, so a failure names the form that
        // lacks its partner.
        for (const QString &form : keyed)
            QVERIFY2(opening.contains(form), qPrintable("Site." + form + " is the site of no carrier window"));
        for (const QString &form : opening)
            QVERIFY2(keyed.contains(form), qPrintable("the carrier window " + form + " has no Site." + form));
    }

    // A customer added through its window is listed by a carrier window opened afterwards.
    void customerAddedShowsInACarrierWindowOpenedLater()
    {
        // If neither action runs, both stay -1 and the last comparison fails, as -1 is not 0.
        int before = -1, after = -1;
        p->modalScript().actions.push_back([&](QDialog *d) {
            before = static_cast<FormWindow *>(d)->findChild<QAbstractItemView *>("DataGrid1")->model()->rowCount();
        });
        QTest::mouseClick(w->button("Command44"), Qt::LeftButton);
        {
            // The row is written straight to khb in the main file, and the block ends the view
            // before the second click.
            View v(p->programFolder(), DbFile::Main, "khb");
            v.queryAll();
            v.addNew();
            v.setField("gsmc", "新客户");
            QVERIFY(v.update());
        }
        // Relies on the first action not running again: it would overwrite the earlier count with
        // the new one.
        p->modalScript().actions.push_back([&](QDialog *d) {
            after = static_cast<FormWindow *>(d)->findChild<QAbstractItemView *>("DataGrid1")->model()->rowCount();
        });
        QTest::mouseClick(w->button("Command44"), Qt::LeftButton);
        // With one customer at first, the second window must list two.
        QCOMPARE(after, before + 1);
    }
};

QTEST_MAIN(TestProgramWindows)
#include "test_program_windows.moc"
