// Start-up to the main window shown, and one waybill-sized page through the real
// printer layer to PDF.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "app/appwindows.h"
#include "app/records/database.h"
#include "app/zbd.h"
#include "platform/platform.h"
#include "platform/qtprinter.h"
#include "platform/testing/testplatform.h"
#include "ui/windowregistry.h"

namespace {

// What the program does between start and the main window on screen: open the
// database (creating it in a fresh folder), register the windows, build and show zbd.
void BM_StartupToMainWindow(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto platform = std::make_unique<mq::TestPlatform>();
        state.ResumeTiming();
        mq::Database::connection(platform->programFolder(), mq::DbFile::Main);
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
BENCHMARK(BM_StartupToMainWindow)->Unit(benchmark::kMillisecond);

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
