#include "support/windows/carrierwindows.h"
#include "support/windows/windowfixture.h"
#include "waybill/core/carrierwindow.h"
#include "waybill/core/printadjustmentwindows.h"

using namespace mq;
using namespace mq::test;

// The print question tells how many other windows "普通打印设置" moves: the list
// it counts is the windows that read the program-wide adjustment, every one of
// them and no other.
class TestPrintAdjustmentWindows : public WindowTest {
    Q_OBJECT

private slots:
    void theListIsTheWindowsThatReadTheAdjustment()
    {
        QStringList reading;
        for (const QString &form : everyWindow().forms()) {
            std::unique_ptr<FormWindow> win = openWindow(*p, form);
            if (const auto *carrier = dynamic_cast<const CarrierWindow *>(win.get()); carrier && carrier->readsPrintAdjustment())
                reading << form;
            if (win)
                win->close();
        }
        reading.sort();
        QStringList listed = windowsMovedByPrintAdjustment();
        listed.sort();
        QCOMPARE(listed.join(QLatin1Char(' ')), reading.join(QLatin1Char(' ')));
    }
};

QTEST_MAIN(TestPrintAdjustmentWindows)
#include "test_print_adjustment_windows.moc"
