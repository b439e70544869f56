#pragma once
#include "waybill/core/customerlookup.h"

namespace mq {

// The controls of a fixed-layout window's customer lookup, by name.
struct FixedLookupControls {
    const char *searchBox;
    const char *initials; // "简码查找(&J)" or "简称查找(&J)"; Enter in the search box moves here
    const char *refresh;  // "刷新(&R)"
    const char *pick;     // "选择(&S)"
};

// The lookup of a fixed-layout window: "查找(&F)" is Command5 and "退出(&X)"
// Command7 in every one of them, and "刷新(&R)" leaves the focus in the search
// box; the controls, the tag, the refresh and the focus after a search with hits
// are the window's.
inline LookupSpec fixedLookup(const FixedLookupControls &c, const QString &callerTag, RefreshMode refresh,
                              const char *foundFocus)
{
    LookupSpec l;
    l.searchBox = c.searchBox;
    l.findButton = "Command5";
    l.initialsButton = c.initials;
    l.refreshButton = c.refresh;
    l.pickButton = c.pick;
    l.exitButton = "Command7";
    l.enterTarget = c.initials;
    l.foundFocus = foundFocus;
    l.refresh = refresh;
    l.refreshFocus = c.searchBox;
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
