// Opening the customer picker over a large customer book.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "benchdata.h"
#include "customers/companypicker.h"
#include "platform/testing/testplatform.h"

namespace {

// What a press of "选择(&S)" costs before the user sees the list: the picker is
// made, reads every customer and shows the first.
void BM_CustomerPickerOpen(benchmark::State &state)
{
    mq::TestPlatform platform(mq::bench::folderWith(int(state.range(0))));
    for (auto _ : state) {
        mq::xzgsmc picker(platform);
        picker.show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(picker.text(QStringLiteral("Text1")));
    }
}
BENCHMARK(BM_CustomerPickerOpen)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
