/*
 * Opens the envelope window through the main window's menu entry and checks which window came up
 * and under what caption.
 */
#include "app/zbd.h"
#include "program/programwindows.h"
#include "records/database.h"
#include "support/windowtest.h"
#include "ui/windowregistry.h"
#include <QAction>

using namespace mq;
using namespace mq::test;

// "信封打印" under "【客户设置】" opens the envelope window.
class TestEnvelopeMenu : public QObject {
    Q_OBJECT

private slots:
    void menuEntryOpensTheWindow()
    {
        registerProgramWindows(WindowRegistry::program());
        TestPlatform p;
        {
            zbd w(p, WindowRegistry::program());
            w.show();
            QString caption;
            // Queued before the trigger because the title is read from the dialog itself; the
            // captured caption is compared once trigger() has returned.
            p.modalScript().actions.push_back([&](QDialog *d) { caption = d->windowTitle(); });
            QAction *entry = w.menuEntry("khszc4");
            QVERIFY(entry);
            QCOMPARE(entry->text(), QStringLiteral("信封打印"));
            QVERIFY(entry->isEnabled());
            entry->trigger();
            QCOMPARE(p.modalScript().opened, QStringList{"fivetolm"});
            QCOMPARE(caption, QStringLiteral("中国邮政信封打印"));
        }
        // The inner scope has already destroyed the window here, so the databases close after it.
        Database::closeAll();
    }
};

QTEST_MAIN(TestEnvelopeMenu)
#include "test_envelope_menu.moc"
