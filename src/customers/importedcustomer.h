#pragma once
#include <QString>
#include <QStringList>

namespace mq {

// How one row of the customer workbook becomes a row of `khb`.
class ImportedCustomer {
public:
    // Stored in every imported field without a value, but the company name and
    // its initials.
    static constexpr char16_t kNoValue = u'无';
    // Workbook column of the whole post code.
    static constexpr int kPostCodeColumn = 9;

    // The 19 `khb` fields, in column order, of a row's 13 cells (in the workbook's
    // column order): the post code split one character per field `yb1` to `yb6`
    // (characters after the sixth dropped), "无" in every empty field but `gsmc`,
    // `gsmczmjc` the initials of `gsmc`. Values are not trimmed; `gsmc` and
    // `gsmczmjc` stay empty when the company cell is empty.
    static QStringList fields(const QStringList &cells);

    // A value longer than its field allows.
    struct OverLong {
        int column = -1;  // workbook column, -1 when every value fits
        QString word;     // the field's word: "地址"
        int limit = 0;
    };
    static OverLong firstOverLong(const QStringList &fields);
};

} // namespace mq
