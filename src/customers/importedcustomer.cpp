#include "customers/importedcustomer.h"

#include "records/database.h"
#include "customers/customerchecks.h"
#include "customers/pinyin.h"

namespace mq {

namespace {

constexpr int kFieldCount = 19;
constexpr int kFirstPostDigit = 9; // yb1; yb2 to yb6 follow
constexpr int kPostDigits = 6;
constexpr int kInitials = 18;      // gsmczmjc

// Field of `khb` that each workbook column goes to (the post code: yb1).
constexpr int kFieldOfColumn[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, kFirstPostDigit, 15, 16, 17};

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
    // The limits of a customer typed by hand; lengths count UTF-16 code units.
    const QStringList &names = Database::columns(QStringLiteral("khb"));
    for (int c = 0; c < int(std::size(kFieldOfColumn)); ++c) {
        if (c == kPostCodeColumn)
            continue; // split into one-digit fields
        const int field = kFieldOfColumn[c];
        const FieldCheck *rule = CustomerChecks::rule(names.value(field));
        if (rule && rule->maxLength > 0 && fields.value(field).size() > rule->maxLength)
            return {c, rule->lengthName, rule->maxLength};
    }
    return {};
}

} // namespace mq
