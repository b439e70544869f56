#include "support/windows/carrierwindows.h"
#include "support/windows/windowfixture.h"

using namespace mq;
using namespace mq::test;

// Every control name a window's tables use is one of its controls: roles, shared
// controls, fill, signature, ticks, Enter chain, print table and keys, sender
// block, layout editors and holders, the boxes the web-entry dialog writes. Built
// once per window of the program; building a window checks its names already
// (the record windows' boxes, the click handlers and Enter chains of every window)
// and stops the test at a missing one, so every window is built here.
class TestTableNames : public WindowTest {
    Q_OBJECT

private slots:
    void everyWindowHasEveryNameItsTablesUse()
    {
        int windows = 0;
        QStringList faults;
        for (const QString &form : everyWindow().forms()) {
            std::unique_ptr<FormWindow> win = openWindow(*p, form);
            if (!win)
                continue;
            const QStringList missing = missingTableNames(*win);
            if (!missing.isEmpty())
                faults << form + QStringLiteral(": ") + missing.join(QStringLiteral(", "));
            ++windows;
            win->close();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY2(windows > 40, "the windows were not found");
    }
};

QTEST_MAIN(TestTableNames)
#include "test_table_names.moc"
