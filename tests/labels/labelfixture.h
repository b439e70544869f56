#pragma once
// Shared set-up of the label-sheet tests: the second database filled with numbered
// customers and a print adjustment, and the label window on it.
#include "labels/bqdy.h"
#include "labels/labelsheet.h"
#include "records/database.h"
#include "support/windowtest.h"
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

// The frame of the label-window tests: a test platform whose second database
// holds the customers a test asks for, and the window on it.
class LabelTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TestPlatform> p;
    std::unique_ptr<bqdy> w;

    void open(int customers, const QString &x = QStringLiteral("0"), const QString &y = QStringLiteral("0"))
    {
        seedLabelCustomers(p->programFolder(), customers);
        seedLabelAdjustment(p->programFolder(), x, y);
        reopen();
    }
    void reopen()
    {
        w.reset();
        w = std::make_unique<bqdy>(*p);
        w->show();
        QCoreApplication::processEvents(); // the first activation
    }
    // The message that refuses a sheet count or a font size.
    void expectRefusal(const QString &text)
    {
        const ShownMessage *m = p->scripted().last();
        QVERIFY(m);
        QCOMPARE(m->message.text, text);
        QCOMPARE(m->message.title, QString("信息提示"));
        QCOMPARE(m->message.icon, MsgIcon::Information);
    }
    // The texts printed, in order.
    QList<PrintRecord> printed() const { return p->recorder().texts(); }
    QList<PrintRecord> recorded(PrintRecord::Kind kind) const
    {
        QList<PrintRecord> out;
        for (const PrintRecord &r : p->recorder().records)
            if (r.kind == kind)
                out << r;
        return out;
    }

protected slots:
    void init() { p = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        w.reset();
        Database::closeAll();
        p.reset();
    }
};

} // namespace mq::test
