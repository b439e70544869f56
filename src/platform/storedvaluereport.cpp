/*
 * Turns stored values a window could not use into one message box. The factories forFile() and
 * forRow() fill in only the wording and the path, so the values or unusableFile must be set before
 * storedValueMessage() is called. That function builds a text naming the first few values and a
 * detail listing them all.
 */
#include "platform/storedvaluereport.h"
#include "printing/textrules.h"
#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace mq {

namespace {

// A stored text as messages show it: at most 20 characters.
constexpr int kShownStoredChars = 20;

QString shownStored(const QString &stored)
{
    return cutShort(stored, kShownStoredChars);
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// The detail's first line: where the file is.
QString placeLine(const StoredValueReport &r)
{
    return r.path.isEmpty() ? QString() : QStringLiteral("文件位置：%1").arg(nativePath(r.path));
}

// A name followed by Chinese text: a blank after a name ending in Latin text.
QString beforeChinese(const QString &name)
{
    // "设置文件 stkd.ini" ends in a character below 0x80 and gets a blank; a name ending in "表" or "）"
    // does not. The empty test must come first, because back() needs a character.
    return !name.isEmpty() && name.back().unicode() < 0x80 ? name + QLatin1Char(' ') : name;
}

} // namespace

StoredValueReport StoredValueReport::forFile(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // The %1 after the name stays open here; unusableValueName() later puts a key there, as in
    // "stkd.ini 中 text42".
    return {QStringLiteral("设置文件 %1").arg(name), name + QStringLiteral(" 中 %1"), path, {}, {}, {}, {}};
}

StoredValueReport StoredValueReport::forRow(const QString &path, const QString &table)
{
    return {QStringLiteral("数据库 %1 的 %2 表").arg(QFileInfo(path).fileName(), table),
            table + QStringLiteral(" 表的 %1 字段"), path, {}, {}, {}, {}};
}

QString unusableValueName(const StoredValueReport &report, const UnusableValue &value)
{
    const QString place = report.keyPlace.arg(value.key);
    return value.box.isEmpty() ? place : QStringLiteral("%1（%2）").arg(value.box, place);
}

Message storedValueMessage(const StoredValueReport &report, const QString &title)
{
    Message m{{}, title, MsgIcon::Exclamation, MsgButtons::Ok, MsgResult::Ok, {}};
    if (!report.unusableFile.isEmpty()) {
        m.text = QStringLiteral("%1%2，没有读取。\n本窗口按默认值工作，也不会改写这个文件；要保存设置，请先把它移走或删除。")
                     .arg(beforeChinese(report.source), report.unusableFile);
        m.detail = placeLine(report);
        return m;
    }
    const qsizetype count = report.values.size();
    QStringList text{QStringLiteral("%1中有 %2 项的值不可用（损坏或超出范围），打印时按默认值处理：")
                         .arg(beforeChinese(report.source))
                         .arg(count)};
    QStringList detail;
    if (const QString place = placeLine(report); !place.isEmpty())
        detail << place;
    for (qsizetype i = 0; i < count; ++i) {
        const UnusableValue &v = report.values.at(i);
        const QString name = unusableValueName(report, v);
        // With 7 values the text names indexes 0 to 4 and then adds "等 2 项。", while the detail
        // gets all 7.
        if (i < kMaxNamedValues)
            text << name;
        // One arg() call fills the three places in a single pass, so a stored text that itself
        // contains "%3" is shown unchanged.
        detail << QStringLiteral("%1的值“%2”不可用，按 %3 处理").arg(beforeChinese(name), shownStored(v.stored), v.used);
    }
    if (count > kMaxNamedValues)
        text << QStringLiteral("等 %1 项。").arg(count - kMaxNamedValues);
    // Last, what to do: where to check the values, and that a save writes them.
    if (!report.todo.isEmpty())
        text << report.todo;
    else
        text << QStringLiteral("按“保存”之前，这些值不会被改写。") +
                (report.editPlace.isEmpty()
                     ? QStringLiteral("请检查这些数值，按“保存”后写入文件。")
                     : QStringLiteral("请在“%1”中检查这些数值，按“保存”后写入文件。").arg(report.editPlace));
    m.text = text.join(QLatin1Char('\n'));
    m.detail = detail.join(QLatin1Char('\n'));
    return m;
}

} // namespace mq
