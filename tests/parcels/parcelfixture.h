#pragma once
// The parcel, batch-copy and invoice-letter tests: the frame of the window tests on
// the records of the general-purpose windows, these windows in the program's
// registry, the second database, and reading what a window printed.
#include "support/windows/carrierwindows.h"
#include "support/windows/windowfixture.h"
#include "parcels/parcelwindows.h"
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace mq::test {

inline bool seedParcelRecords(TestPlatform &p)
{
    return seedGeneral(p.programFolder());
}

// The texts of one window's print, in print order, without the empty ones.
inline QStringList printedTexts(const RecordingPrinter &r)
{
    QStringList t;
    for (const PrintRecord &rec : r.texts())
        t << rec.text;
    return t;
}

inline int countRecords(const RecordingPrinter &r, PrintRecord::Kind kind)
{
    int n = 0;
    for (const PrintRecord &rec : r.records)
        n += rec.kind == kind;
    return n;
}

// Sets one field of the first customer of a database file.
inline bool setFirstCustomerField(const QString &folder, const char *field, const QString &value)
{
    return setRowFields(folder, QStringLiteral("khb"), {{field, value}});
}

// ---- the second database ----

// The second database's rows, written around the program (which opens it read-only).
struct SecondDatabase {
    QList<QStringList> senders;   // gsmc, dhqh, dh, chzh, dzh, post code
    QList<QStringList> customers; // gsmc, dzh, lxr, gsmczmjc
    QString offsetX, offsetY;
};

inline const SecondDatabase kSecond{
    {{"穆桥贸易", "0571", "87654321", "87654322", "莫干山路 9 号", "310005"},
     {"Muqiao Trading", "0086571", "1", "2", "9 Moganshan Road", "310005"}},
    {{"广州南方科技", "天河路 3 号", "周一", "GZNFKJ"},
     {"北京大学出版社", "海淀路 5 号", "钱七", "BJDXCBS"},
     {"北京大学印刷厂", "海淀路 7 号", "吴九", "BJDXYSC"}},
    "0",
    "0"};

// Replaces the customers, senders and print adjustment of the second database.
inline bool seedSecondDatabase(const QString &folder, const SecondDatabase &data = kSecond)
{
    if (!Database::connection(folder, DbFile::Second).isOpen()) // made when missing
        return false;
    Database::closeAll();
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("second-fixture"));
        db.setDatabaseName(Database::path(folder, DbFile::Second));
        ok = db.open();
        auto run = [&](const QString &sql, const QVariantList &values = {}) {
            QSqlQuery q(db);
            q.prepare(sql);
            for (const QVariant &v : values)
                q.addBindValue(v);
            if (ok && !q.exec()) {
                qWarning("%s", qPrintable(q.lastError().text()));
                ok = false;
            }
        };
        run(QStringLiteral("DELETE FROM khb"));
        run(QStringLiteral("DELETE FROM bssz"));
        for (const QStringList &s : data.senders) {
            QVariantList v{s[0], s[1], s[2], s[3], s[4]};
            for (int k = 0; k < 6; ++k)
                v << s[5].mid(k, 1);
            run(QStringLiteral("INSERT INTO bssz (gsmc, dhqh, dh, chzh, dzh, yb1, yb2, yb3, yb4, yb5, yb6) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                v);
        }
        for (const QStringList &c : data.customers)
            run(QStringLiteral("INSERT INTO khb (gsmc, dzh, lxr, gsmczmjc) VALUES (?, ?, ?, ?)"),
                {c[0], c[1], c[2], c[3]});
        run(QStringLiteral("UPDATE dytj SET djpzup = ?, djpzleft = ?"), {data.offsetX, data.offsetY});
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("second-fixture"));
    return ok;
}

} // namespace mq::test
