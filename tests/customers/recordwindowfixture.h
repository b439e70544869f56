#pragma once
#include "records/view.h"
#include "support/windowtest.h"
#include "ui/datagrid.h"
#include <QHash>
#include <QStringList>

// Rows of the main database for the customer and item-name window tests, read
// and written past the window under test.
namespace mq::test {

using Fields = QHash<QString, QString>;

// Appends one row; fields not named stay empty.
inline void appendRow(const QString &folder, const QString &table, const Fields &fields)
{
    View v(folder, DbFile::Main, table);
    v.addNew();
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        v.setField(it.key(), it.value());
    QVERIFY2(v.update(), qPrintable(v.errorString()));
}

// One field of every row, in table order.
inline QStringList fieldColumn(const QString &folder, const QString &table, const QString &field)
{
    View v(folder, DbFile::Main, table);
    QStringList out;
    const int c = v.columnIndex(field);
    for (int r = 0; r < v.recordCount(); ++r)
        out << v.rowField(r, c);
    return out;
}

// Deletes the rows whose field holds the value, as another program would.
inline void deleteWhere(const QString &folder, const QString &table, const QString &field, const QString &value)
{
    View v(folder, DbFile::Main, table);
    v.query(QLatin1Char('"') + field + QStringLiteral("\" = ?"), {value});
    while (!v.isEmpty()) {
        v.moveFirst();
        QVERIFY2(v.remove(), qPrintable(v.errorString()));
        v.refresh();
    }
}

// One column of what a window's grid lists.
inline QStringList gridColumn(FormWindow &w, int column = 0)
{
    auto *grid = w.findChild<DataGrid *>(QStringLiteral("DataGrid1"));
    QStringList out;
    if (!grid)
        return out;
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        out << grid->model()->index(r, column).data().toString();
    return out;
}

// Those of the named controls that are enabled, in the order given.
inline QStringList enabledOf(FormWindow &w, const QStringList &names)
{
    QStringList out;
    for (const QString &n : names)
        if (enabled(w, n))
            out << n;
    return out;
}

// The five buttons of a manage window: 修改, 删除, 取消, 保存, 退出.
inline const QStringList kManageButtons = {"Command1", "Command2", "Command3", "Command4", "Command5"};

inline DataGrid *gridOf(FormWindow &w)
{
    return w.findChild<DataGrid *>(QStringLiteral("DataGrid1"));
}

// The last message box shown, or an empty one.
inline Message lastMessage(TestPlatform &p)
{
    return p.scripted().last() ? p.scripted().last()->message : Message{};
}

} // namespace mq::test
