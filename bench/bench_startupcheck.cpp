// The database checks made at every start (quick) and before a restore (full),
// over 1k / 10k / 100k customers.
#include <QFileInfo>
#include <benchmark/benchmark.h>

#include "benchdata.h"
#include "records/database.h"
#include "records/databasecheck.h"

namespace {

using mq::DatabaseCheck;

void check(benchmark::State &state, DatabaseCheck::Depth depth)
{
    const QString folder = mq::bench::folderWith(int(state.range(0)));
    mq::Database::closeAll();
    const QString path = mq::Database::path(folder, mq::DbFile::Main);
    for (auto _ : state) {
        const DatabaseCheck::Result r = DatabaseCheck::examine(path, mq::DbFile::Main, depth);
        if (r.condition != DatabaseCheck::Condition::Sound)
            state.SkipWithError("the database did not pass the check");
    }
    state.counters["customers"] = double(state.range(0));
    state.counters["file_kb"] = double(QFileInfo(path).size()) / 1024;
}

void BM_QuickCheck(benchmark::State &state)
{
    check(state, DatabaseCheck::Depth::Quick);
}

void BM_IntegrityCheck(benchmark::State &state)
{
    check(state, DatabaseCheck::Depth::Full);
}

} // namespace

BENCHMARK(BM_QuickCheck)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IntegrityCheck)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
