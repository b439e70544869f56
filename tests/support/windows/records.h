#pragma once
// Records the window tests write into a temporary program folder before a window
// opens, and the small files (layout and settings files) they write or read.
#include "records/database.h"
#include "records/view.h"
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace mq {
class TestPlatform;
}

namespace mq::test {

struct SenderRow {
    QString gsmc, dzh, dh, dhqh, hp, hc, lxr, sj;
};

struct CustomerRow {
    QString gsmc, dhqh, dh, dzh, sheng, shi, lxr, sj, gsmczmjc;
};

inline const SenderRow kSender{"杭州穆桥软件", "文三路 1 号", "88886666", "0571", "浙江", "杭州", "王五", "13911112222"};

// Three customers; the first is what a fresh window shows.
inline const QList<CustomerRow> kCustomers{
    {"上海远方贸易", "021", "55554444", "南京路 2 号", "上海", "黄浦", "赵六", "13700001111", "SHYFMY"},
    {"北京大学出版社", "010", "62750000", "海淀路 5 号", "北京", "海淀", "钱七", "13600002222", "BJDXCBS"},
    {"穆桥软件", "", "33332222", "天目山路 8 号", "浙江", "杭州", "孙八", "", "MQRJ"},
};

// The last sender row: the sender of the English forms.
inline const SenderRow kEnglishSender{"Muqiao Software", "1 Wensan Road", "88887777", "0086571", "Zhejiang",
                                      "Hangzhou", "Wang Wu", "13922223333"};

// Post codes and countries of the seeded customers, in their order.
inline const QStringList kCustomerPostCodes{"200001", "100871", "310012"};
inline const QStringList kCustomerCountries{"中国", "China", ""};

// Writes one sender row (the first, or the last) and, when given, its post code
// and country.
bool seedSenderRow(const QString &folder, bool last, const SenderRow &s, const QString &postCode = {},
                   const QString &country = {});

// Writes the first sender row (the one the carrier windows read).
inline bool seedSender(const QString &folder, const SenderRow &s = kSender)
{
    return seedSenderRow(folder, false, s);
}

// Replaces every customer by `rows`, in this order.
bool seedCustomers(const QString &folder, const QList<CustomerRow> &rows = kCustomers);

// The print adjustment (dytj).
bool seedAdjustment(const QString &folder, const QString &x, const QString &y);

// The six post-code digits of the current row.
void setPostCode(View &v, const QString &code);

// Post codes of the first sender row (table "bssz") or of every customer ("khb").
bool seedPostCodes(const QString &folder, const QString &table, const QString &digits);

// Sets fields of the first (or the last) row of a table.
bool setRowFields(const QString &folder, const QString &table, const QList<std::pair<const char *, QString>> &fields,
                  bool last = false);

// Both sender rows, the customers and their post codes and countries: the records
// of the general-purpose, international and parcel windows.
bool seedGeneral(const QString &folder);

// The layout row of `table`: every field "0" but those given.
bool setLayout(const QString &folder, const QString &table, const QHash<QString, QString> &values = {});
QString layoutValue(const QString &folder, const QString &table, const QString &field);

// ---- what a test platform starts with ----

// The sender and the three customers: the records of a carrier window test.
bool seedWaybillRecords(TestPlatform &p);
// Nothing beyond what a fresh program folder holds.
bool noRecords(TestPlatform &p);

// ---- files ----

// Writes a file as the given lines, each ended by "\n".
bool writeFile(const QString &path, const QStringList &lines);
// A file as its lines, "\n"-separated, without the last empty line.
QStringList fileLines(const QString &path);
QByteArray fileBytes(const QString &path);
// The value written under a key of a settings file, or nothing when absent.
std::optional<QString> fileValue(const QString &path, const QString &key);

} // namespace mq::test
