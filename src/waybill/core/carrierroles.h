#pragma once

namespace mq {

// The boxes of a carrier window by what they hold, one name per role. Each member
// names the window's own control; nullptr: the window lacks that role and every
// step that would use it skips it. Nothing is named by default: each carrier states
// its roles (or takes its family's, stoFamilyRoles()), and the name check of its
// kind finds every one among the window's controls when it is built. The records
// reach the boxes through the fill table, not through these names.
struct CarrierRoles {
    // The sender.
    const char *senderAreaCode = nullptr;
    const char *senderNumber = nullptr;
    const char *senderPhone = nullptr; // the phone line, from area code and number
    const char *senderProvince = nullptr;
    const char *senderCity = nullptr;
    const char *origin = nullptr;     // the printed origin line: province and city joined
    const char *originCopy = nullptr; // the same join, kept for the sender switch
    const char *senderFax = nullptr;  // area code, separator, fax number (activation)
    const char *senderFaxNumber = nullptr;

    // The recipient.
    const char *recipientAddress = nullptr;
    const char *recipientAddressLine2 = nullptr; // nullptr: the address stays whole in one box
    const char *recipientAreaCode = nullptr;
    const char *recipientNumber = nullptr;
    const char *recipientPhone = nullptr;
    const char *recipientMobile = nullptr; // copied into the phone line by the copy-mobile button
    const char *recipientProvince = nullptr;
    const char *recipientCity = nullptr;
    const char *destination = nullptr; // recipient province and city joined
    const char *recipientFax = nullptr;
    const char *recipientFaxNumber = nullptr;
    const char *mobileCopyTarget = nullptr; // the copy-mobile button writes here; nullptr: recipientPhone

    // The rest.
    const char *itemName = nullptr;
    const char *shipDate = nullptr;   // today's date at activation (unless the signature's date takes it)
    const char *heightHint = nullptr; // label showing the printable height at activation
    const char *siteLabel = nullptr;  // the carrier's web address; a click opens it
    const char *smsTick = nullptr;    // the SMS tick and its mark
    const char *smsMark = nullptr;
    const char *year = nullptr; // today's date and hour at activation, without leading zeros
    const char *month = nullptr;
    const char *day = nullptr;
    const char *hour = nullptr;
};

// `r` with the boxes that nearly every carrier window has for the records: the
// hidden phone parts of both parties (area code Text5 and number Text22 of the
// sender, Text6 and Text8 of the recipient) and the recipient's address Text2.
// A window states the rest of its roles in `r`.
inline constexpr CarrierRoles withCommonBoxes(CarrierRoles r)
{
    r.senderAreaCode = "Text5";
    r.senderNumber = "Text22";
    r.recipientAddress = "Text2";
    r.recipientAreaCode = "Text6";
    r.recipientNumber = "Text8";
    return r;
}

// The boxes of the STO family's tab that every window built on it has: the phone
// lines Text9 and Text10 from their parts, the mobile Text24, the recipient's
// province and city joined into the destination Text32, the item Text15 and the
// site label.
inline constexpr CarrierRoles stoTabRoles()
{
    return withCommonBoxes({.senderPhone = "Text9",
                            .recipientPhone = "Text10",
                            .recipientMobile = "Text24",
                            .recipientProvince = "Text36",
                            .recipientCity = "Text37",
                            .destination = "Text32",
                            .itemName = "Text15",
                            .siteLabel = "Label12"});
}

// `r` with the tab's origin: the sender's province Text34 and city Text35 joined
// into the origin line Text50, kept in Text33 for the sender switch.
inline constexpr CarrierRoles withStoOrigin(CarrierRoles r)
{
    r.senderProvince = "Text34";
    r.senderCity = "Text35";
    r.origin = "Text50";
    r.originCopy = "Text33";
    return r;
}

// `r` with the tab's date parts: year Text16, month Text46, day Text47 and the
// hour in `hour` (nullptr: a window whose Text48 holds something else).
inline constexpr CarrierRoles withStoDate(CarrierRoles r, const char *hour)
{
    r.year = "Text16";
    r.month = "Text46";
    r.day = "Text47";
    r.hour = hour;
    return r;
}

// The roles of the family's first windows (stkd, ztsd, ytsd): the tab's boxes, the
// origin and the date with the hour.
inline constexpr CarrierRoles stoFamilyRoles()
{
    return withStoDate(withStoOrigin(stoTabRoles()), "Text48");
}

// The STO family's SMS tick and its mark, for the windows of the family that have them.
inline constexpr CarrierRoles withSmsTick(CarrierRoles r)
{
    r.smsTick = "Check8";
    r.smsMark = "Text52";
    return r;
}

} // namespace mq
