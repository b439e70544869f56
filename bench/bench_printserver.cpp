// The STO waybill on a private CUPS server (a PPD queue through CUPS's filters):
// the time from "打印(&P)" until the job is completed, and, with the server stopped
// (SIGSTOP), until the page is saved as PDF and the user is told (the program's
// bound on waiting, 60 s).
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>
#include <functional>

#include "platform/testing/spoolplatform.h"
#include "records/database.h"
#include "support/privatecupsd.h"
#include "waybill/core/stkd.h"

namespace {

// Runs `measure` with the STO window open on a private CUPS server.
void onPrivateServer(benchmark::State &state,
                     const std::function<void(mq::test::PrivateCupsd &, mq::SpoolPlatform &, QAbstractButton &)> &measure)
{
    mq::test::PrivateCupsd cupsd;
    if (!cupsd.error().isEmpty()) {
        state.SkipWithError(qPrintable(cupsd.error()));
        return;
    }
    QTemporaryDir dir;
    {
        mq::SpoolPlatform platform(dir.path(), mq::SpoolPlatform::System::Cups);
        platform.realPrinter().queue().setExitWaitMs(0);
        mq::stkd w(platform);
        w.show();
        QApplication::processEvents();
        (void)platform.printer().deviceName(); // the printer is known before the first press
        measure(cupsd, platform, *w.findChild<QAbstractButton *>(QStringLiteral("Command3")));
        w.hide();
    }
    mq::Database::closeAll();
}

void waitUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QTest::qWait(20);
}

void BM_StoPressToJobCompleted(benchmark::State &state)
{
    onPrivateServer(state, [&state](mq::test::PrivateCupsd &cupsd, mq::SpoolPlatform &, QAbstractButton &print) {
        for (auto _ : state) {
            const qsizetype before = cupsd.completedJobs().size();
            QTest::mouseClick(&print, Qt::LeftButton);
            waitUntil([&] { return cupsd.completedJobs().size() > before; }, 30000);
        }
    });
}
BENCHMARK(BM_StoPressToJobCompleted)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void BM_StoPressToSavedWithHangingServer(benchmark::State &state)
{
    onPrivateServer(state, [&state](mq::test::PrivateCupsd &cupsd, mq::SpoolPlatform &platform, QAbstractButton &print) {
        cupsd.freeze(true);
        for (auto _ : state) {
            QTest::mouseClick(&print, Qt::LeftButton);
            waitUntil([&] { return !platform.scripted().shown.isEmpty(); }, 120000);
        }
        state.counters["saved"] = double(platform.savedPdfs().size());
        cupsd.freeze(false);
    });
}
BENCHMARK(BM_StoPressToSavedWithHangingServer)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace
