/*
 * Builds the EMS domestic waybill from the family's shared pieces plus its own post-code digits,
 * print positions and tab. Three builder functions produce the fill, print and control tables
 * once, and waybill() lays them over the spec from emsFamilySpec(). The tables meet by box name: a
 * digit box is created in tabTable(), loaded through fillTable() and placed on paper by
 * printTable(), so renaming it means changing the shared arrays and not one table.
 */
#include "waybill/ems/ems.h"
#include "waybill/core/splitaddress.h"
#include "waybill/core/carrierfill.h"
#include "ui/controls.h"
#include "waybill/ems/emsfamily.h"

namespace mq {

namespace {

using S = Source;
const char *const kSenderDigits[] = {"Text9", "Text10", "Text11", "Text12", "Text13", "Text14"};
const char *const kRecipientDigits[] = {"Text15", "Text16", "Text17", "Text18", "Text19", "Text20"};
// Entry i belongs with entry i of the digit boxes and of kDigitX: yb1 goes to Text9 or Text15 and
// prints at 4959, yb6 goes to Text14 or Text20 and prints at 6384. The loops below run to 6, so
// these arrays need six entries each.
const char *const kPostCodeFields[] = {"yb1", "yb2", "yb3", "yb4", "yb5", "yb6"};
constexpr int kDigitX[] = {4959, 5244, 5529, 5814, 6099, 6384}; // 285 apart

// The entries come in the order sender, sender digits, recipient, recipient digits.
std::vector<FillEntry> fillTable()
{
    std::vector<FillEntry> fill = joinFill({emsSenderFill()});
    for (int i = 0; i < 6; ++i)
        fill.push_back({S::Sender, kPostCodeFields[i], kSenderDigits[i]});
    for (const FillEntry &e : emsRecipientFill())
        fill.push_back(e);
    for (int i = 0; i < 6; ++i)
        fill.push_back({S::Customer, kPostCodeFields[i], kRecipientDigits[i]});
    return fill;
}

// The recipient's name, phone, company, address and digits reuse the sender's keys across (text37,
// text39, text40, text45, text47) and have their own keys down, so a left-right setting concerns
// both halves of the form.
std::vector<PrintField> printTable()
{
    std::vector<PrintField> p = {
        {"Text4", "text37", 1824, "text38", 1539, 11},
        {"Text28", "text39", 4275, "text38", 1539, 11},
        {"Text3", "text40", 1938, "text41", 1938, 11},
        {"Text30", "text45", 1653, "text46", 2280, 11},
    };
    // The digits share the keys text47 and text48; just the number beside text47 tells them apart.
    for (int i = 0; i < 6; ++i)
        p.push_back({kSenderDigits[i], "text47", double(kDigitX[i]), "text48", 2736, 9});
    const PrintField recipient[] = {
        {"Text26", "text49", 1938, "text50", 5928, 11},
        {"Text23", "text37", 1824, "text53", 3306, 11},
        {"Text29", "text39", 4275, "text53", 3306, 11},
        {"Text25", "text40", 1938, "text54", 3648, 11},
        {"Text2", "text45", 1653, "text55", 4047, 11},
        {"Text44", "text45", 1653, "text56", 4275, 11},
    };
    p.insert(p.end(), std::begin(recipient), std::end(recipient));
    for (int i = 0; i < 6; ++i)
        p.push_back({kRecipientDigits[i], "text47", double(kDigitX[i]), "text57", 4902, 9});
    p.push_back({"Text32", "text58", 10260, "text59", 3021, 11});
    return p;
}

std::vector<ControlSpec> tabTable()
{
    using namespace ctl;
    std::vector<ControlSpec> c;
    addEmsHead(c, QStringLiteral("国内邮政特快专递邮件详情单"), true);
    c.push_back(label("Label2", QStringLiteral("电话：11183"), 7080, 1440, 1455));
    // The sender (left, as the first sender record holds it) and the recipient (right).
    addLabelledBox(c, "Label14", QStringLiteral("寄件人："), 240, "Text4", 1260, emsRow(1), 1800, ReadOnly);
    // The sender phone can be edited, unlike the contact, company and address around it.
    addLabelledBox(c, "Label15", QStringLiteral("电话"), 3180, "Text28", 3720, emsRow(1), 1800);
    addLabelledBox(c, "Label16", QStringLiteral("公司名称"), 240, "Text3", 1260, emsRow(2), 4500, ReadOnly);
    addLabelledBox(c, "Label17", QStringLiteral("地址"), 240, "Text30", 1260, emsRow(3), 4500, ReadOnly);
    c.push_back(label("Label18", QStringLiteral("邮编："), 240, emsRow(4) + 30, 975));
    // Left edges run from 1260 to 3060 in steps of 360; at a width of 300 this leaves 60 between
    // boxes.
    for (int i = 0; i < 6; ++i)
        c.push_back(box(kSenderDigits[i], 1260 + i * 360, emsRow(4), 300, 315, ReadOnly));
    addLabelledBox(c, "Label21", QStringLiteral("收件人："), 6120, "Text23", 7140, emsRow(1), 1800);
    addLabelledBox(c, "Label22", QStringLiteral("电话"), 9060, "Text29", 9600, emsRow(1), 2040);
    addLabelledBox(c, "Label23", QStringLiteral("公司名称"), 6120, "Text25", 7140, emsRow(2), 4500);
    addLabelledBox(c, "Label24", QStringLiteral("地址"), 6120, "Text2", 7140, emsRow(3), 4500);
    // The second address line takes row 4 and starts hidden, which puts the recipient's post code
    // on row 5, one below the sender's.
    c.push_back(box("Text44", 7140, emsRow(4), 4500, 315, Hidden));
    c.push_back(label("Label25", QStringLiteral("邮编"), 6120, emsRow(5) + 30, 975));
    for (int i = 0; i < 6; ++i)
        c.push_back(box(kRecipientDigits[i], 7140 + i * 360, emsRow(5), 300));
    addLabelledBox(c, "Label19", QStringLiteral("内件品名"), 240, "Text26", 1260, emsRow(6), 3600);
    c.push_back(button("Command8", QStringLiteral("…"), 4920, emsRow(6), 375, 315));
    addSignatureRow(c, emsRow(7));
    c.push_back(button("Command3", QStringLiteral("打印(&P)"), 7140, emsRow(6), 1215, 495));
    c.push_back(button("Command7", QStringLiteral("退出(&X)"), 8520, emsRow(6), 1215, 495));
    // The fill tables write the phone parts to Text5, Text22, Text6 and Text8, so these must exist
    // even though the tab shows Text28 and Text29 instead.
    addHiddenBoxes(c, {"Text5", "Text22", "Text6", "Text8", "Text7"});
    return c;
}

} // namespace

const WaybillSpec &ems::waybill()
{
    // These statics are initialised from top to bottom, and the lambda for spec reads the three
    // tables, so they have to come first. Static storage also keeps them alive for as long as
    // spec.
    static const std::vector<FillEntry> fill = fillTable();
    static const std::vector<PrintField> print = printTable();
    static const std::vector<ControlSpec> tab = tabTable();
    static const WaybillSpec spec = [] {
        // The family values come first; the assignments after it complete or replace them, as with
        // the title, which starts out as the caption.
        WaybillSpec s = emsFamilySpec("ems", QStringLiteral("中国邮政特快专递"), QStringLiteral("ems"));
        s.title = QStringLiteral("国内邮政特快专递邮件详情单");
        s.usesPrintAdjustment = false;
        s.carrier.fill = fill;
        s.carrier.print = print;
        s.layout.keys = emsKeys();
        s.layout.senderRows = emsSenderRows();
        s.layout.recipientRows = emsRecipientRows();
        s.tab = tab;
        s.tabCaptions = QStringLiteral("EMS打印|EMS打印设置");
        s.recipientStepAtLoad = true;
        // The address's second line and the recipient's province and city; no
        // sender province or city and no recipient mobile on this form.
        s.carrier.roles.recipientAddressLine2 = "Text44";
        s.carrier.roles.recipientProvince = "Text36";
        s.carrier.roles.recipientCity = "Text37";
        // This button exists because tabTable() passes true for webEntry to addEmsHead().
        s.carrier.controls.webEntry = "Command6";
        s.layout.unlock = "Command12";
        s.layout.save = "Command10";
        s.phoneSeparators.search = QStringLiteral("--");
        s.splitAddress = &splitAddress;
        return s;
    }();
    return spec;
}

ems::ems(Platform &platform, QWidget *parent) : WaybillForm(platform, waybill(), parent) {}

} // namespace mq
