// Start-up to the main window shown (fresh, and with the start-up checks over
// 1k / 10k / 100k customers), and one waybill-sized page through the real
// printer layer to PDF.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

#include "benchdata.h"
#include "app/appwindows.h"
#include "records/database.h"
#include "app/startupcheck.h"
#include "app/zbd.h"
#include "platform/platform.h"
#include "platform/programfolder.h"
#include "platform/qtprinter.h"
#include "platform/testing/testplatform.h"
#include "ui/windowregistry.h"

namespace {

// Start-up up to the main window shown, on `folder` (a fresh one when empty):
// `open` is what happens to the databases first, then the window registry is
// filled and zbd built and shown.
void startToMainWindow(benchmark::State &state, const QString &folder,
                       const std::function<bool(mq::Platform &)> &open)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto platform = folder.isEmpty() ? std::make_unique<mq::TestPlatform>()
                                         : std::make_unique<mq::TestPlatform>(folder);
        state.ResumeTiming();
        if (!open(*platform))
            state.SkipWithError("the databases could not be opened");
        mq::WindowRegistry registry;
        mq::registerAppWindows(registry);
        mq::zbd w(*platform, registry);
        w.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(w.isVisible());
        state.PauseTiming();
        w.hide();
        mq::Database::closeAll();
        platform.reset();
        state.ResumeTiming();
    }
}

// A fresh folder: the database is created.
void BM_StartupToMainWindow(benchmark::State &state)
{
    startToMainWindow(state, {}, [](mq::Platform &p) {
        return mq::Database::connection(p.programFolder(), mq::DbFile::Main).isOpen();
    });
}
BENCHMARK(BM_StartupToMainWindow)->Unit(benchmark::kMillisecond);

// A customer book of the given size, through the checks the program makes at
// every start (quick check, write access, opening the main file).
void BM_StartupWithChecks(benchmark::State &state)
{
    const QString folder = mq::bench::folderWith(int(state.range(0)));
    mq::Database::closeAll();
    startToMainWindow(state, folder, [&folder](mq::Platform &p) {
        return mq::StartupCheck(p).run(mq::ProgramFolder::locate(folder, folder));
    });
    state.counters["customers"] = double(state.range(0));
}
BENCHMARK(BM_StartupWithChecks)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// About forty fields of a waybill, in the fonts and sizes the carrier windows use.
void BM_WaybillPageToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    mq::QtPrinter printer(dir.filePath("out"));
    printer.setForcePdf(true);
    printer.setPageSize(13041, 7201); // 230 x 127 mm
    for (auto _ : state) {
        printer.setFontName(QStringLiteral("宋体"));
        for (int i = 0; i < 40; ++i) {
            printer.setCurrentX(600 + (i % 4) * 3000);
            printer.setCurrentY(800 + (i / 4) * 600);
            printer.setFontSize(i % 3 ? 10 : 12);
            printer.print(QStringLiteral("北京市朝阳区建国路%1号 张三 13800138000").arg(i));
        }
        printer.endDoc();
    }
}
BENCHMARK(BM_WaybillPageToPdf)->Unit(benchmark::kMillisecond);

} // namespace
