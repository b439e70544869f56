/*
 * Puts test data into the database tables and text files of a program folder and reads values
 * back. The seeding functions open a View on a table, query it, set fields on a row and store them
 * with update(). They report the first failure as false and leave rows already stored as they are.
 */
#include "support/windows/records.h"
#include "platform/testing/testplatform.h"

namespace mq::test {

bool seedSenderRow(const QString &folder, bool last, const SenderRow &s, const QString &postCode,
                   const QString &country)
{
    View v(folder, DbFile::Main, QStringLiteral("bssz"));
    // An existing row is edited, so an empty table is a failure.
    if (!v.queryAll() || !v.hasCurrent())
        return false;
    if (last)
        v.moveLast();
    const QList<std::pair<const char *, QString>> fields = {{"gsmc", s.gsmc}, {"dzh", s.dzh}, {"dh", s.dh},
                                                             {"dhqh", s.dhqh}, {"hp", s.hp},   {"hc", s.hc},
                                                             {"lxr", s.lxr},   {"sj", s.sj}};
    for (const auto &[name, value] : fields)
        v.setField(QString::fromLatin1(name), value);
    // A null string leaves the field alone; an empty one that is not null clears it.
    if (!country.isNull())
        v.setField(QStringLiteral("dhhqh"), country);
    if (!postCode.isNull())
        setPostCode(v, postCode);
    return v.update();
}

bool seedCustomers(const QString &folder, const QList<CustomerRow> &rows)
{
    View v(folder, DbFile::Main, QStringLiteral("khb"));
    v.queryAll();
    while (v.hasCurrent()) {
        if (!v.remove())
            return false;
        // Queried afresh after each removal, until no row is left.
        v.queryAll();
    }
    for (const CustomerRow &c : rows) {
        v.addNew();
        v.setField("gsmc", c.gsmc);
        v.setField("dhqh", c.dhqh);
        v.setField("dh", c.dh);
        v.setField("dzh", c.dzh);
        v.setField("sheng", c.sheng);
        v.setField("shi", c.shi);
        v.setField("lxr", c.lxr);
        v.setField("sj", c.sj);
        v.setField("gsmczmjc", c.gsmczmjc);
        if (!v.update())
            return false;
    }
    return true;
}

bool seedAdjustment(const QString &folder, const QString &x, const QString &y)
{
    return setRowFields(folder, QStringLiteral("dytj"), {{"djpzup", x}, {"djpzleft", y}});
}

// "310000" puts "3" in yb1, "1" in yb2 and "0" in the rest. A shorter code empties the remaining
// fields. The caller must still call update().
void setPostCode(View &v, const QString &code)
{
    for (int k = 0; k < 6; ++k)
        v.setField(QStringLiteral("yb%1").arg(k + 1), code.mid(k, 1));
}

bool seedPostCodes(const QString &folder, const QString &table, const QString &digits)
{
    View v(folder, DbFile::Main, table);
    if (!v.queryAll())
        return false;
    while (v.hasCurrent()) {
        setPostCode(v, digits);
        if (!v.update())
            return false;
        // For bssz just the first row is changed; other tables get the digits in every row.
        if (table == QLatin1String("bssz"))
            break;
        v.moveNext();
    }
    return true;
}

bool setRowFields(const QString &folder, const QString &table, const QList<std::pair<const char *, QString>> &fields,
                  bool last)
{
    View v(folder, DbFile::Main, table);
    if (!v.queryAll() || !v.hasCurrent())
        return false;
    if (last)
        v.moveLast();
    for (const auto &[name, value] : fields)
        v.setField(QString::fromLatin1(name), value);
    return v.update();
}

// The first and last sender rows must be different rows, or the English sender would replace the
// other.
bool seedGeneral(const QString &folder)
{
    if (!seedSenderRow(folder, false, kSender, QStringLiteral("310000"), QStringLiteral("中国")) ||
        !seedSenderRow(folder, true, kEnglishSender, QStringLiteral("311100"), QStringLiteral("China")) ||
        !seedCustomers(folder))
        return false;
    View v(folder, DbFile::Main, QStringLiteral("khb"));
    v.queryAll();
    // Row i takes entry i of both lists, so they need an entry for every customer row.
    for (int i = 0; v.hasCurrent(); ++i, v.moveNext()) {
        setPostCode(v, kCustomerPostCodes[i]);
        v.setField("dhhqh", kCustomerCountries[i]);
        if (!v.update())
            return false;
    }
    return true;
}

bool setLayout(const QString &folder, const QString &table, const QHash<QString, QString> &values)
{
    View v(folder, DbFile::Main, table);
    if (!v.queryAll() || !v.hasCurrent())
        return false;
    // Columns missing from `values` are reset to "0", so no earlier layout shows through; keys
    // that match no column are ignored.
    for (const QString &c : v.columns())
        v.setField(c, values.value(c, QStringLiteral("0")));
    return v.update();
}

QString layoutValue(const QString &folder, const QString &table, const QString &field)
{
    View v(folder, DbFile::Main, table);
    v.queryAll();
    return v.field(field);
}

bool seedWaybillRecords(TestPlatform &p)
{
    return seedSender(p.programFolder()) && seedCustomers(p.programFolder());
}

bool noRecords(TestPlatform &)
{
    return true;
}

// Ends the last line with a newline too; an empty list therefore gives one blank line.
bool writeFile(const QString &path, const QStringList &lines)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return true;
}

QStringList fileLines(const QString &path)
{
    // "a\nb\n" splits into "a", "b" and an empty piece, which is dropped. A file that cannot be
    // opened gives an empty list.
    QStringList lines = QString::fromUtf8(fileBytes(path)).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The "=" is part of the match, so Text1 does not find Text10. The first match wins, and "key="
// gives an empty string, not nullopt.
std::optional<QString> fileValue(const QString &path, const QString &key)
{
    for (const QString &line : fileLines(path))
        if (line.startsWith(key + QLatin1Char('='), Qt::CaseInsensitive))
            return line.mid(key.size() + 1);
    return std::nullopt;
}

} // namespace mq::test
