#pragma once
#include "waybill/core/waybillspec.h"
#include <initializer_list>
#include <span>
#include <vector>

namespace mq {

// What the font-block waybills (sfkd, sfkd2, bsky, kjkd, dbkd) share: the search
// row and the customer grid under a head with the carrier's site and telephone,
// the fill of the sender, recipient and print adjustment boxes, the lookup on the
// search box Text21, the boxes by role, the buttons by number and the address
// over two lines (Text2 and Text19).
namespace blocks {

// A window of the family with what every member shares set: caption and caller
// tag; the lookup on Text21 ("查找(&F)" Command5, "简码查找(&J)" Command8 with the
// same prompt for an empty box, "刷新(&R)" Command4 emptying the search box and
// filling the first customer, "选择(&S)" Command2); the buttons by number (with
// or without "提取网页(&L)" Command11); no sender switch and no signature; the
// activation rebuilding the phone lines; the address split 19 + rest beyond 19
// characters on a grid click and beyond 21 on every other path; the settings
// tab's heads; the boxes an empty text turns into "0" (zeroWhenEmpty()). Each
// window adds its tables.
WaybillSpec spec(const char *formName, const QString &caption, bool webEntry);

// The head ("网址：", the site link Label12 and, where given, the carrier's
// telephone), the search row and the grid. Without web entry the row has no "提取网页(&L)".
std::vector<ControlSpec> searchArea(const QString &telephone, bool webEntry);

// A window's waybill tab: the shared search area, then its own controls.
std::vector<ControlSpec> tab(const QString &telephone, bool webEntry, std::initializer_list<ControlSpec> own);

// The sender (contact, area code, number, company, address), the customer
// (contact, area code, number, company, address and, with `mobile`, the mobile
// into Text10) and, with `adjustment`, the print adjustment into Text1 and Text31.
std::vector<FillEntry> fill(bool mobile, bool adjustment);

// The boxes by role: contents Text26, the phone lines (nullptr: none) from the
// hidden area codes and numbers, the address lines Text2 and Text19, the mobile
// Text10 that the copy-mobile button writes over the number Text8, the provinces
// and cities (Text34 to Text37), the site label, and where `smsTick` the SMS tick
// Check1 with its mark Text50.
CarrierRoles roles(const char *senderPhone, const char *recipientPhone, bool smsTick,
                   const char *recipientMobile = "Text10");


// The millimetre boxes of the first fourteen keys (the SF key order), which an
// empty text turns into "0" on save; the Best waybill has no "数量" box (Text32).
std::span<const char *const> zeroWhenEmpty(bool quantity = true);

// The SF layout's waybill tab (boxes, labels, print and exit), which the Deppon
// waybill shares; `sfOnly` adds the SMS tick, the account box and the mobile.
std::vector<ControlSpec> sfLayoutTab(const QString &telephone, bool sfOnly);

// The SF layout's waybill tab with the given phone rows: the shared search area,
// the sender's company and contact, `senderPhone`, with `account` the account
// number ("月结帐号" Label40, Text57), the sender's address, the recipient's
// company and contact, `recipientPhone`, the recipient's address, the contents,
// print and exit, then the window's own controls.
std::vector<ControlSpec> sfLayoutTab(const QString &telephone, std::initializer_list<ControlSpec> senderPhone,
                                     bool account, std::initializer_list<ControlSpec> recipientPhone,
                                     std::initializer_list<ControlSpec> own = {});

// The first twenty keys of the SF layout file, in file order ("text33" to
// "text56": offsets and the three block sizes, on their settings-tab rows), which
// the Deppon file shares, followed by the window's own. With `areaCode` the
// sender's phone takes two settings rows (area code, then number), so the sender
// rows after it ("签收短信通知", "托寄物内容", "数量") sit one lower.
std::vector<LayoutKey> sfLayoutKeys(std::initializer_list<LayoutKey> tail, bool areaCode = false);

// The SF keys followed by the account number's ("text61" to "text64": its offset,
// block size and the number itself, on the recipient's sixth row), then `tail`.
std::vector<LayoutKey> sfAccountLayoutKeys(bool areaCode, std::initializer_list<LayoutKey> tail = {});

// The font blocks of the SF layout: sender, recipient, contents ("Text26" and
// "Text27") and, with `account`, the account number ("Text57").
std::vector<FontBlock> sfFontBlocks(std::span<const char *const> sender, std::span<const char *const> recipient,
                                    bool account);

// Enter in the SF layout: contents to quantity, quantity to print.
std::span<const EnterStep> sfEnterChain();

} // namespace blocks

} // namespace mq
