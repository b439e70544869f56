#pragma once
#include "app/recordchecks.h"
#include "app/recordeditor.h"
#include <QList>
#include <span>
#include <vector>

namespace mq {

class FormWindow;

// The checks a customer record passes before it is stored, in their fixed order:
// the six post-code digits, address, company name, contact, area code, phone,
// province and city (required), then fax, mobile, e-mail, remarks and country
// (optional). Lengths count UTF-16 code units. A window names the box of every
// field, its three message titles and any "too long" words it says differently.
class CustomerChecks {
public:
    // A window's own words for one field's "too long" message ("公司地址" in
    // "公司地址不能大于50个字").
    struct Wording {
        const char *field;
        QString lengthName;
    };

    CustomerChecks(std::span<const FieldBox> boxes, CheckTitles titles, QList<Wording> wording = {});

    // True when every check passed; otherwise one message was shown.
    bool run(FormWindow &window) const;

    const std::vector<FieldCheck> &checks() const { return checks_; }

    // The record's rule for one field of `khb` (its `box` names the field), or
    // nullptr for a field without one.
    static const FieldCheck *rule(const QString &field);

private:
    std::vector<FieldCheck> checks_;
    CheckTitles titles_;
};

} // namespace mq
