#pragma once
// The label-sheet tests: the second database filled with numbered customers and a
// print adjustment, the label window on it opened in the frame of the window tests.
#include "labels/labelsheet.h"
#include "records/database.h"
#include "support/windows/windowfixture.h"
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTest>
#include <memory>

namespace mq::test {

// Customer i (from 1) of the seeded second database, as its label shows it.
inline QString postCodeOf(int i) { return QString::number(100000 + i); }
inline QString companyOf(int i) { return QStringLiteral("商贸公司%1").arg(i); }
inline QString addressOf(int i) { return QStringLiteral("地址%1号").arg(i); }
inline QString contactOf(int i) { return QStringLiteral("联系人%1").arg(i); }

// Runs statements on the second database file outside the program's connections
// (the program only reads that file).
inline void onSecondFile(const QString &folder, const std::function<void(QSqlDatabase &)> &work)
{
    QVERIFY(Database::connection(folder, DbFile::Second).isOpen()); // made when missing
    Database::closeAll();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "labels-fixture");
        db.setDatabaseName(Database::path(folder, DbFile::Second));
        QVERIFY(db.open());
        QVERIFY(db.transaction());
        work(db);
        QVERIFY(db.commit());
        db.close();
    }
    QSqlDatabase::removeDatabase("labels-fixture");
}

// Replaces the customers of the second database by `count` numbered ones.
inline void seedLabelCustomers(const QString &folder, int count)
{
    onSecondFile(folder, [count](QSqlDatabase &db) {
        QSqlQuery q(db);
        QVERIFY(q.exec("DELETE FROM khb"));
        QVERIFY(q.prepare("INSERT INTO khb (gsmc, dzh, lxr, yb1, yb2, yb3, yb4, yb5, yb6) "
                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int i = 1; i <= count; ++i) {
            q.addBindValue(companyOf(i));
            q.addBindValue(addressOf(i));
            q.addBindValue(contactOf(i));
            const QString code = postCodeOf(i);
            for (QChar digit : code)
                q.addBindValue(QString(digit));
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
    });
}

// Gives customer i (from 1) of the second database another address (dzh),
// company (gsmc) or contact (lxr).
inline void setLabelCustomerField(const QString &folder, int i, const QString &field, const QString &value)
{
    QVERIFY(QStringList({"dzh", "gsmc", "lxr"}).contains(field));
    onSecondFile(folder, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        QVERIFY(q.prepare(QStringLiteral("UPDATE khb SET %1 = ? WHERE rowid = ?").arg(field)));
        q.addBindValue(value);
        q.addBindValue(i);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        QCOMPARE(q.numRowsAffected(), 1);
    });
}

// A 52-character address and a long company name, wider than any label.
inline QString longAddress()
{
    return QStringLiteral("广东省深圳市南山区科技园南区高新南七道数字技术园一栋三楼东侧穆桥快递服务部收发室转交王先生收件二零二四号");
}
inline QString longCompany()
{
    return QStringLiteral("深圳市穆桥国际货运代理与供应链管理有限公司华南第二分公司");
}

// The print adjustment of the second database; `present` false removes its row.
inline void seedLabelAdjustment(const QString &folder, const QString &x, const QString &y, bool present = true)
{
    onSecondFile(folder, [&](QSqlDatabase &db) {
        QSqlQuery q(db);
        QVERIFY(q.exec("DELETE FROM dytj"));
        if (!present)
            return;
        QVERIFY(q.prepare("INSERT INTO dytj (djpzup, djpzleft) VALUES (?, ?)"));
        q.addBindValue(x);
        q.addBindValue(y);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    });
}

// The texts of a label's four boxes.
inline QStringList labelTexts(const FormWindow &w, int label)
{
    QStringList t;
    for (labelsheet::Line line : labelsheet::kLines)
        t << w.text(labelsheet::cellBox(label, line));
    return t;
}

// What customer i's label shows.
inline QStringList customerLabel(int i)
{
    return {postCodeOf(i), addressOf(i), companyOf(i), contactOf(i)};
}

// All 120 boxes of the grid.
inline QStringList gridTexts(const FormWindow &w)
{
    QStringList t;
    for (int k = 1; k <= labelsheet::kLabels; ++k)
        t << labelTexts(w, k);
    return t;
}

// The second database holding `customers` numbered customers and the print
// adjustment (x, y), before the label window opens.
inline void seedSheet(const QString &folder, int customers, const QString &x = QStringLiteral("0"),
                      const QString &y = QStringLiteral("0"))
{
    seedLabelCustomers(folder, customers);
    seedLabelAdjustment(folder, x, y);
}

} // namespace mq::test
