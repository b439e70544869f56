// "打印(&P)" on the STO window while the print service hangs: the time from the
// press until the window is the user's again.
#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include "records/database.h"
#include "platform/testing/spoolplatform.h"
#include "waybill/core/stkd.h"

namespace {

void BM_StoPrintWithHangingServer(benchmark::State &state)
{
    QTemporaryDir dir;
    {
        mq::SpoolPlatform platform(dir.path());
        platform.realPrinter().queue().setExitWaitMs(0);
        platform.system().script({{mq::ScriptedPrintSystem::Answer::Hang, {}, 0}});
        mq::stkd w(platform);
        w.show();
        QApplication::processEvents();
        auto *print = w.findChild<QAbstractButton *>(QStringLiteral("Command3"));
        for (auto _ : state)
            QTest::mouseClick(print, Qt::LeftButton);
        state.counters["hanging"] = platform.system().hanging();
        w.hide();
    }
    mq::Database::closeAll();
}
BENCHMARK(BM_StoPrintWithHangingServer)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
