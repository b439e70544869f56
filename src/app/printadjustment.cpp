/*
 * Decides which stored print offsets a window may use and words the report on those it may not. A
 * window first gets a report from printAdjustmentReport(), then passes it to
 * usablePrintAdjustment() with each field, which adds an entry for every value it replaces.
 * printAdjustmentCaption() supplies the caption for such an entry.
 */
#include "app/printadjustment.h"
#include "printing/numberrule.h"

namespace mq {

namespace {

const QString kTable = QStringLiteral("dytj");

} // namespace

QString printAdjustmentCaption(const QString &field)
{
    if (field == QLatin1String("djpzup"))
        return QStringLiteral("打印内容左右移动");
    if (field == QLatin1String("djpzleft"))
        return QStringLiteral("打印內容上下移动");
    return {};
}

QString usablePrintAdjustment(const QString &field, const QString &stored, StoredValueReport &report)
{
    // A usable value goes back as the text that was stored, not rewritten, so a caller can still
    // compare it with the row.
    if (storedNumber(stored, storedOffsetTwips))
        return stored;
    const QString used = QStringLiteral("0");
    report.values << UnusableValue{printAdjustmentCaption(field), field, stored, used};
    return used;
}

StoredValueReport printAdjustmentReport(const QString &programFolder, DbFile file, bool inSetting)
{
    StoredValueReport report = StoredValueReport::forRow(Database::path(programFolder, file), kTable);
    // The advice depends on the file: values in the second one cannot be saved from here, so the
    // user is told to replace it.
    if (file == DbFile::Second)
        report.todo = QStringLiteral("本程序只读取这个文件，从不改写它；请换用数值正确的 %1。")
                          .arg(Database::fileName(file));
    else
        report.todo = QStringLiteral("按“保存”之前，这些值不会被改写。") +
                      (inSetting ? QStringLiteral("请按“修改”检查这些数值，按“保存”后写入数据库。")
                                 : QStringLiteral("请在主窗口的“普通打印设置”中按“修改”检查这些数值，"
                                                  "按“保存”后写入数据库。"));
    return report;
}

} // namespace mq
