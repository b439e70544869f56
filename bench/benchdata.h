#pragma once
// A program folder whose customer table holds many customers, shared by the benchmarks.
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <random>

#include "records/database.h"

namespace mq::bench {

struct Syllable {
    const char *hanzi;
    char initial;
};

inline constexpr Syllable kPool[] = {
    {"华", 'H'}, {"远", 'Y'}, {"科", 'K'}, {"技", 'J'}, {"北", 'B'}, {"京", 'J'}, {"上", 'S'}, {"海", 'H'},
    {"明", 'M'}, {"达", 'D'}, {"信", 'X'}, {"通", 'T'}, {"电", 'D'}, {"子", 'Z'}, {"商", 'S'}, {"贸", 'M'},
    {"物", 'W'}, {"流", 'L'}, {"建", 'J'}, {"材", 'C'}, {"食", 'S'}, {"品", 'P'}, {"医", 'Y'}, {"药", 'Y'},
    {"机", 'J'}, {"械", 'X'}, {"服", 'F'}, {"装", 'Z'}, {"家", 'J'}, {"具", 'J'}, {"广", 'G'}, {"州", 'Z'},
};

// A program folder whose customer table holds `rows` customers (built once per size).
inline QString folderWith(int rows)
{
    static std::map<int, std::unique_ptr<QTemporaryDir>> folders;
    auto &dir = folders[rows];
    if (dir)
        return dir->path();
    dir = std::make_unique<QTemporaryDir>();
    QSqlDatabase db = mq::Database::connection(dir->path(), mq::DbFile::Main);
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

} // namespace mq::bench
