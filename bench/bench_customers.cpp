// The customer import of a large workbook, and the pinyin initials of many
// company names.
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include "../tests/customers/workbookfixtures.h"
#include "records/database.h"
#include "customers/customerimport.h"
#include "customers/customerworkbook.h"
#include "customers/khxxdr.h"
#include "customers/pinyin.h"
#include "platform/testing/testplatform.h"

namespace {

constexpr int kWorkbookRows = 10000;

// 100,000 company names of Chinese characters, Latin letters, digits and brackets.
const QStringList &companyNames()
{
    static const QStringList names = [] {
        const QString pool = QStringLiteral("华远科技北京上海明达信通电子商贸物流建材食品医药机械服装家具广州深圳（）");
        QStringList n;
        n.reserve(100000);
        for (int i = 0; i < 100000; ++i) {
            QString s;
            for (int k = 0; k < 6; ++k)
                s += pool.at((i * 7 + k * 13) % pool.size());
            s += QStringLiteral("有限公司 Co.") + QString::number(i);
            n << s;
        }
        return n;
    }();
    return names;
}

void BM_CompanyInitials(benchmark::State &state)
{
    const QStringList &names = companyNames();
    // The first call of the process builds the table of initials.
    static const qint64 firstCallNs = [&names] {
        QElapsedTimer t;
        t.start();
        benchmark::DoNotOptimize(mq::companyInitials(names.first()));
        return t.nsecsElapsed();
    }();
    for (auto _ : state) {
        for (const QString &name : names)
            benchmark::DoNotOptimize(mq::companyInitials(name));
    }
    state.SetItemsProcessed(state.iterations() * names.size());
    state.counters["first_call_ms"] = double(firstCallNs) / 1e6;
}
BENCHMARK(BM_CompanyInitials)->Unit(benchmark::kMillisecond);

// big.xls with kWorkbookRows customers, written once.
QString bigWorkbook()
{
    static std::unique_ptr<QTemporaryDir> dir;
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>();
        const QString error = mq::test::makeWorkbooks(dir->path(), {"--big", QString::number(kWorkbookRows)});
        if (!error.isEmpty())
            qFatal("%s", qPrintable(error));
    }
    return dir->filePath("big.xls");
}

// Runs `import` (which returns the rows added) once per iteration on a fresh
// program folder holding the big workbook; only `import` is timed.
template <class Import>
void importOnFreshBook(benchmark::State &state, Import import)
{
    const QString source = bigWorkbook();
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto platform = std::make_unique<mq::TestPlatform>();
        mq::test::placeWorkbook(source, platform->programFolder());
        mq::Database::connection(platform->programFolder(), mq::DbFile::Main);
        state.ResumeTiming();
        added = import(*platform);
        state.PauseTiming();
        mq::Database::closeAll();
        platform.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = added;
}

// Reading, checking and storing every row.
void BM_ImportWorkbook(benchmark::State &state)
{
    importOnFreshBook(state, [](mq::TestPlatform &platform) {
        mq::CustomerWorkbook workbook;
        workbook.open(platform.filePath("khb.xls"));
        return mq::CustomerImport::run(workbook, 1, platform.programFolder()).added;
    });
}
BENCHMARK(BM_ImportWorkbook)->Unit(benchmark::kMillisecond);

// The same through the window: opening it (which opens the workbook) and
// pressing "开始导入(&D)" up to the closing message.
void BM_ImportWindow(benchmark::State &state)
{
    importOnFreshBook(state, [](mq::TestPlatform &platform) {
        mq::khxxdr w(platform);
        w.show();
        QApplication::processEvents();
        w.button("Command4")->click();
        return w.customers().recordCount(); // the grid lists the rows added
    });
}
BENCHMARK(BM_ImportWindow)->Unit(benchmark::kMillisecond);

} // namespace
