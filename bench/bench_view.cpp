// Views over a large customer book: opening, re-querying, searching and
// reading the rows a grid shows.
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <random>

#include "benchdata.h"
#include "records/database.h"
#include "records/view.h"
#include "printing/textrules.h"

namespace {

using mq::Database;
using mq::DbFile;
using mq::View;
using mq::bench::folderWith;

void setRows(benchmark::State &state, const View &v)
{
    state.counters["rows"] = v.recordCount();
    state.counters["bytes_per_row"] =
        v.recordCount() ? double(v.memoryUse()) / v.recordCount() : double(v.memoryUse());
}

void BM_Open(benchmark::State &state)
{
    const QString folder = folderWith(int(state.range(0)));
    for (auto _ : state) {
        View v(folder, DbFile::Main, "khb");
        benchmark::DoNotOptimize(v.recordCount());
    }
    setRows(state, View(folder, DbFile::Main, "khb"));
}

void BM_Requery(benchmark::State &state)
{
    View v(folderWith(int(state.range(0))), DbFile::Main, "khb");
    for (auto _ : state) {
        v.refresh();
        benchmark::DoNotOptimize(v.recordCount());
    }
    setRows(state, v);
}

void search(benchmark::State &state, const char *column, const QString &text)
{
    View v(folderWith(int(state.range(0))), DbFile::Main, "khb");
    const QString where = QString::fromLatin1(column) + QStringLiteral(" LIKE ? ESCAPE '\\'");
    const QVariantList params{QStringLiteral("%") + mq::likeEscape(text) + QStringLiteral("%")};
    for (auto _ : state) {
        v.query(where, params);
        benchmark::DoNotOptimize(v.recordCount());
    }
    setRows(state, v);
}

void BM_SearchName(benchmark::State &state)
{
    search(state, "gsmc", QStringLiteral("科技"));
}

void BM_SearchInitials(benchmark::State &state)
{
    search(state, "gsmczmjc", QStringLiteral("KJ"));
}

// A grid showing 30 rows of 7 columns, scrolled to a far-away place each time.
void BM_Grid30(benchmark::State &state)
{
    View v(folderWith(int(state.range(0))), DbFile::Main, "khb");
    const int columns[] = {0, 1, 2, 3, 6, 8, 18};
    const int n = v.recordCount();
    int top = 0;
    for (auto _ : state) {
        top = (top + 7919) % std::max(1, n - 30);
        for (int r = top; r < std::min(n, top + 30); ++r)
            for (int c : columns)
                benchmark::DoNotOptimize(v.rowField(r, c));
    }
    setRows(state, v);
}

} // namespace

BENCHMARK(BM_Open)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Requery)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchName)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchInitials)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grid30)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
