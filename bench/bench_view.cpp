// Views over a large customer book: opening, re-querying, searching and
// reading the rows a grid shows.
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <random>

#include "app/records/database.h"
#include "app/records/view.h"
#include "platform/textrules.h"

namespace {

using mq::Database;
using mq::DbFile;
using mq::View;

struct Syllable {
    const char *hanzi;
    char initial;
};

constexpr Syllable kPool[] = {
    {"华", 'H'}, {"远", 'Y'}, {"科", 'K'}, {"技", 'J'}, {"北", 'B'}, {"京", 'J'}, {"上", 'S'}, {"海", 'H'},
    {"明", 'M'}, {"达", 'D'}, {"信", 'X'}, {"通", 'T'}, {"电", 'D'}, {"子", 'Z'}, {"商", 'S'}, {"贸", 'M'},
    {"物", 'W'}, {"流", 'L'}, {"建", 'J'}, {"材", 'C'}, {"食", 'S'}, {"品", 'P'}, {"医", 'Y'}, {"药", 'Y'},
    {"机", 'J'}, {"械", 'X'}, {"服", 'F'}, {"装", 'Z'}, {"家", 'J'}, {"具", 'J'}, {"广", 'G'}, {"州", 'Z'},
};

// A program folder whose customer table holds `rows` customers (built once per size).
QString folderWith(int rows)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto &dir = folders[rows];
    if (dir)
        return dir->path();
    dir = std::make_unique<QTemporaryDir>();
    QSqlDatabase db = Database::connection(dir->path(), DbFile::Main);
    std::mt19937 rng(rows);
    std::uniform_int_distribution<int> pick(0, int(std::size(kPool)) - 1);
    db.transaction();
    QSqlQuery q(db);
    q.prepare("INSERT INTO khb (gsmc, dhqh, dh, dzh, sheng, shi, lxr, chzh, sj, yb1, yb2, yb3, yb4, yb5, yb6, "
              "dzyj, bzh, dhhqh, gsmczmjc) VALUES (?, '010', ?, ?, '北京市', '朝阳区', ?, '', ?, '1', '0', '0', "
              "'0', '2', '0', '', '', '中国', ?)");
    for (int i = 1; i < rows; ++i) { // the first customer is already there
        QString name, initials, contact;
        for (int k = 0; k < 4; ++k) {
            const Syllable &s = kPool[pick(rng)];
            name += QString::fromUtf8(s.hanzi);
            initials += QLatin1Char(s.initial);
        }
        name += QStringLiteral("有限公司") + QString::number(i);
        initials += QStringLiteral("YXGS") + QString::number(i);
        for (int k = 0; k < 2; ++k)
            contact += QString::fromUtf8(kPool[pick(rng)].hanzi);
        q.addBindValue(name);
        q.addBindValue(QString::number(60000000 + i));
        q.addBindValue(QStringLiteral("朝阳路%1号%2座").arg(i % 500).arg(i % 20));
        q.addBindValue(contact);
        q.addBindValue(QString::number(13900000000LL + i));
        q.addBindValue(initials);
        q.exec();
    }
    db.commit();
    return dir->path();
}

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
