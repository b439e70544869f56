#include "customers/customerchecks.h"

namespace mq {

namespace {

using E = FieldCheck::Empty;

// The customer record's checks, keyed by field: the `box` of each entry names the
// field, and each window's checks put its own box in its place.
const FieldCheck kByField[] = {
    {"yb1", QStringLiteral("邮编1"), 1, E::Required, QStringLiteral("邮编")},
    {"yb2", QStringLiteral("邮编2"), 1, E::Required, QStringLiteral("邮编")},
    {"yb3", QStringLiteral("邮编3"), 1, E::Required, QStringLiteral("邮编")},
    {"yb4", QStringLiteral("邮编4"), 1, E::Required, QStringLiteral("邮编")},
    {"yb5", QStringLiteral("邮编5"), 1, E::Required, QStringLiteral("邮编")},
    {"yb6", QStringLiteral("邮编6"), 1, E::Required, QStringLiteral("邮编")},
    {"dzh", QStringLiteral("地址"), 50, E::Required, QStringLiteral("地址")},
    {"gsmc", QStringLiteral("公司名称"), 50, E::Required, QStringLiteral("公司名称")},
    {"lxr", QStringLiteral("联系人"), 50, E::Required, QStringLiteral("联系人")},
    {"dhqh", QStringLiteral("电话区号"), 10, E::Required, QStringLiteral("电话区号")},
    {"dh", QStringLiteral("电话"), 20, E::Required, QStringLiteral("电话")},
    {"sheng", QStringLiteral("省/市"), 25, E::Required, QStringLiteral("省/市")},
    {"shi", QStringLiteral("市/县"), 25, E::Required, QStringLiteral("市/县")},
    {"chzh", QStringLiteral("传真"), 20, E::AskToSkip, QStringLiteral("传真")},
    {"sj", QStringLiteral("手机"), 15, E::AskToSkip, QStringLiteral("手机")},
    {"dzyj", QStringLiteral("电子邮件"), 50, E::AskToSkip, QStringLiteral("电子邮件")},
    {"bzh", {}, 0, E::AskToSkip, QStringLiteral("备注")},
    {"dhhqh", QStringLiteral("国家"), 30, E::AskToSkip, QStringLiteral("国家")},
};

bool sameField(const char *a, const char *b)
{
    return QLatin1String(a) == QLatin1String(b);
}

} // namespace

const FieldCheck *CustomerChecks::rule(const QString &field)
{
    for (const FieldCheck &c : kByField)
        if (field == QLatin1String(c.box))
            return &c;
    return nullptr;
}

CustomerChecks::CustomerChecks(std::span<const FieldBox> boxes, CheckTitles titles, QList<Wording> wording)
    : titles_(std::move(titles))
{
    for (FieldCheck check : kByField) {
        const char *field = check.box;
        check.box = nullptr;
        for (const FieldBox &fb : boxes)
            if (sameField(fb.field, field))
                check.box = fb.box;
        Q_ASSERT_X(check.box, "CustomerChecks", "a customer field without a box");
        if (!check.box)
            continue;
        for (const Wording &w : wording)
            if (sameField(w.field, field))
                check.lengthName = w.lengthName;
        checks_.push_back(std::move(check));
    }
}

bool CustomerChecks::run(FormWindow &window) const
{
    return runFieldChecks(window, checks_, titles_, LengthUnit::Utf16);
}

} // namespace mq
