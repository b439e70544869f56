#include "customers/importedcustomer.h"

#include "customers/pinyin.h"

namespace mq {

namespace {

constexpr int kFieldCount = 19;
constexpr int kFirstPostDigit = 9; // yb1; yb2 to yb6 follow
constexpr int kPostDigits = 6;
constexpr int kInitials = 18;      // gsmczmjc

// Field of `khb` that each workbook column goes to (the post code: yb1).
constexpr int kFieldOfColumn[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, kFirstPostDigit, 15, 16, 17};

// The limits of the customer record, by workbook column.
struct Limit {
    int column;
    const char16_t *word;
    int limit;
};

constexpr Limit kLimits[] = {
    {0, u"公司名称", 50}, {1, u"电话区号", 10}, {2, u"电话", 20},  {3, u"地址", 50},
    {4, u"省/市", 25},    {5, u"市/县", 25},    {6, u"联系人", 50}, {7, u"传真", 20},
    {8, u"手机", 15},     {10, u"电子邮件", 50}, {12, u"国家", 30},
};

} // namespace

QStringList ImportedCustomer::fields(const QStringList &cells)
{
    QStringList f(kFieldCount);
    for (int c = 0; c < int(std::size(kFieldOfColumn)); ++c) {
        const QString cell = cells.value(c);
        if (c == kPostCodeColumn) {
            for (int d = 0; d < kPostDigits; ++d)
                f[kFirstPostDigit + d] = cell.mid(d, 1);
        } else {
            f[kFieldOfColumn[c]] = cell;
        }
    }
    for (int i = 1; i < kInitials; ++i)
        if (f[i].isEmpty())
            f[i] = QString(QChar(kNoValue));
    f[kInitials] = companyInitials(f[0]);
    return f;
}

ImportedCustomer::OverLong ImportedCustomer::firstOverLong(const QStringList &fields)
{
    // Lengths count UTF-16 code units, as the checks of a customer typed by hand do.
    for (const Limit &l : kLimits) {
        if (fields.value(kFieldOfColumn[l.column]).size() > l.limit)
            return {l.column, QString::fromUtf16(l.word), l.limit};
    }
    return {};
}

} // namespace mq
