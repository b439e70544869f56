#pragma once
#include "ui/membertable.h"
#include "waybill/core/customerlookup.h"

namespace mq {

// The controls of a fixed-layout window's customer lookup, by name.
struct FixedLookupControls {
    const char *searchBox;
    const char *initials; // "简码查找(&J)" or "简称查找(&J)"; Enter in the search box moves here
    const char *refresh;  // "刷新(&R)"
    const char *pick;     // "选择(&S)"
};

// Where each control of FixedLookupControls goes in the lookup (whose name check
// then checks it): one or more places each.
struct FixedLookupPlace {
    const char *FixedLookupControls::*from;
    const char *LookupSpec::*to;
};
inline constexpr FixedLookupPlace kFixedLookupPlaces[] = {
    {&FixedLookupControls::searchBox, &LookupSpec::searchBox},
    {&FixedLookupControls::searchBox, &LookupSpec::refreshFocus}, // "刷新(&R)" leaves the focus there
    {&FixedLookupControls::initials, &LookupSpec::initialsButton},
    {&FixedLookupControls::initials, &LookupSpec::enterTarget},
    {&FixedLookupControls::refresh, &LookupSpec::refreshButton},
    {&FixedLookupControls::pick, &LookupSpec::pickButton},
};

// True when every control of FixedLookupControls has its place: as many
// different controls placed as the struct holds.
consteval bool everyFixedLookupControlPlaced()
{
    constexpr Member<FixedLookupControls> kControls[] = {{&FixedLookupControls::searchBox, "lookup"},
                                                         {&FixedLookupControls::initials, "lookup"},
                                                         {&FixedLookupControls::refresh, "lookup"},
                                                         {&FixedLookupControls::pick, "lookup"}};
    for (const auto &c : kControls) {
        bool placed = false;
        for (const FixedLookupPlace &p : kFixedLookupPlaces)
            placed = placed || p.from == c.member;
        if (!placed)
            return false;
    }
    return everyMemberOnce(kControls);
}
static_assert(everyFixedLookupControlPlaced(), "every control of FixedLookupControls has its place in the lookup");

// The lookup of a fixed-layout window: "查找(&F)" is Command5 and "退出(&X)"
// Command7 in every one of them, and "刷新(&R)" leaves the focus in the search
// box; the controls, the tag, the refresh and the focus after a search with hits
// are the window's.
inline LookupSpec fixedLookup(const FixedLookupControls &c, const QString &callerTag, RefreshMode refresh,
                              const char *foundFocus)
{
    LookupSpec l = kUsualLookup;
    for (const FixedLookupPlace &p : kFixedLookupPlaces)
        l.*p.to = c.*p.from;
    l.findButton = "Command5";
    l.exitButton = "Command7";
    l.foundFocus = foundFocus;
    l.refresh = refresh;
    l.callerTag = callerTag;
    return l;
}

// The lookup of a window whose empty-initials message calls the initials a code
// ("字母简码" in place of "字母简称").
inline LookupSpec initialsCodeMessage(LookupSpec l)
{
    l.initialsEmptyMessage = QStringLiteral("请输入公司名称的字母简码，如穆桥软件输入mqrj");
    return l;
}

} // namespace mq
