#pragma once

namespace mq {

// The boxes of a carrier window by what they hold, one name per role. Each member
// names the window's own control; nullptr: the window lacks that role and every
// step that would use it skips it. The records reach the boxes through the fill
// table, not through these names. The defaults are what most windows share; the
// STO family's further roles are stoFamilyRoles().
struct CarrierRoles {
    // The sender.
    const char *senderAreaCode = "Text5";
    const char *senderNumber = "Text22";
    const char *senderPhone = "Text9"; // the phone line, from area code and number
    const char *senderProvince = "Text34";
    const char *senderCity = "Text35";
    const char *origin = nullptr;     // the printed origin line: province and city joined
    const char *originCopy = nullptr; // the same join, kept for the sender switch
    const char *senderFax = nullptr;  // area code, separator, fax number (activation)
    const char *senderFaxNumber = nullptr;

    // The recipient.
    const char *recipientAddress = "Text2";
    const char *recipientAddressLine2 = nullptr; // nullptr: the address stays whole in one box
    const char *recipientAreaCode = "Text6";
    const char *recipientNumber = "Text8";
    const char *recipientPhone = "Text10";
    const char *recipientMobile = nullptr; // copied into the phone line by the copy-mobile button
    const char *recipientProvince = "Text36";
    const char *recipientCity = "Text37";
    const char *destination = "Text32"; // recipient province and city joined
    const char *recipientFax = nullptr;
    const char *recipientFaxNumber = nullptr;
    const char *mobileCopyTarget = nullptr; // the copy-mobile button writes here; nullptr: recipientPhone

    // The rest.
    const char *itemName = "Text15";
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

// The roles of the STO family, from which the other windows of the waybill kind
// take what they do not name.
inline CarrierRoles stoFamilyRoles()
{
    CarrierRoles r;
    r.origin = "Text50";
    r.originCopy = "Text33";
    r.recipientMobile = "Text24";
    r.siteLabel = "Label12";
    r.year = "Text16";
    r.month = "Text46";
    r.day = "Text47";
    r.hour = "Text48";
    return r;
}

// The STO family's SMS tick and its mark, for the windows of the family that have them.
inline CarrierRoles withSmsTick(CarrierRoles r)
{
    r.smsTick = "Check8";
    r.smsMark = "Text52";
    return r;
}

} // namespace mq
