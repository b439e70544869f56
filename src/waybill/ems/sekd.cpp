/*
 * Describes one courier form of the EMS family as data and adds no behaviour beyond building it.
 * waybill() takes the spec that emsFamilySpec() returns and then overrides what differs here: fill
 * list, print table, control table and layout rows. The tables meet by box name: a record column
 * goes into a named box, a role tells the base form what the box is for, and the print table puts
 * its text on paper. Renaming a box means changing each table that mentions it.
 */
#include "waybill/ems/sekd.h"
#include "waybill/core/carrierfill.h"
#include "ui/controls.h"
#include "waybill/ems/emsfamily.h"

namespace mq {

namespace {

using S = Source;

// Every item in 11 points; the address prints whole.
const PrintField kPrint[] = {
    {"Text4", "text37", 1710, "text38", 1596, 11},  {"Text28", "text39", 3705, "text38", 1596, 11},
    {"Text3", "text40", 1710, "text41", 1995, 11},  {"Text30", "text45", 1710, "text46", 2394, 11},
    {"Text26", "text49", 1140, "text50", 4674, 11}, {"Text23", "text37", 1710, "text53", 2850, 11},
    {"Text29", "text39", 4275, "text53", 2850, 11}, {"Text25", "text40", 1710, "text54", 3306, 11},
    {"Text2", "text45", 1140, "text55", 4104, 11},  {"Text32", "text58", 1140, "text59", 5985, 11},
};

std::vector<ControlSpec> tabTable()
{
    using namespace ctl;
    std::vector<ControlSpec> c;
    addEmsHead(c, QStringLiteral("速尔快递"), false);
    // The sender (left) and the recipient (right), both as the records hold them.
    addLabelledBox(c, "Label14", QStringLiteral("寄件人："), 240, "Text4", 1260, emsRow(1), 1800, ReadOnly);
    // Both phone boxes and the item name lack ReadOnly, so the user can type in them; names,
    // companies and addresses start locked.
    addLabelledBox(c, "Label15", QStringLiteral("电话："), 3180, "Text28", 3720, emsRow(1), 1800);
    addLabelledBox(c, "Label16", QStringLiteral("公司名称："), 240, "Text3", 1260, emsRow(2), 4500, ReadOnly);
    addLabelledBox(c, "Label17", QStringLiteral("地址："), 240, "Text30", 1260, emsRow(3), 4500, ReadOnly);
    addLabelledBox(c, "Label21", QStringLiteral("收件人："), 6120, "Text23", 7140, emsRow(1), 1800, ReadOnly);
    addLabelledBox(c, "Label22", QStringLiteral("电话"), 9060, "Text29", 9600, emsRow(1), 2040);
    addLabelledBox(c, "Label23", QStringLiteral("公司名称："), 6120, "Text25", 7140, emsRow(2), 4500, ReadOnly);
    addLabelledBox(c, "Label24", QStringLiteral("地址："), 6120, "Text2", 7140, emsRow(3), 4500, ReadOnly);
    addLabelledBox(c, "Label19", QStringLiteral("内件品名："), 240, "Text26", 1260, emsRow(4), 3600);
    c.push_back(button("Command8", QStringLiteral("…"), 4920, emsRow(4), 375, 315));
    addSignatureRow(c, emsRow(5));
    c.push_back(button("Command3", QStringLiteral("打印(&P)"), 7140, emsRow(4), 1215, 495));
    c.push_back(button("Command7", QStringLiteral("退出(&X)"), 8520, emsRow(4), 1215, 495));
    c.push_back(button("Command1", QStringLiteral("电话处填写手机(&T)"), 9900, emsRow(4), 1935, 495));
    // Text24 has to be created here although nobody sees it: the fill list writes the customer's
    // "sj" into it and the recipientMobile role reads it by name.
    addHiddenBoxes(c, {"Text5", "Text22", "Text6", "Text8", "Text24", "Text7"});
    return c;
}

} // namespace

const WaybillSpec &sekd::waybill()
{
    // The family's two lists lack a target for Text24, so one entry is joined on. This and the
    // control table stand before spec because its initialiser reads both.
    static const std::vector<FillEntry> fill =
        joinFill({emsSenderFill(), emsRecipientFill()}, {{S::Customer, "sj", "Text24"}});
    static const std::vector<ControlSpec> tab = tabTable();
    static const WaybillSpec spec = [] {
        WaybillSpec s = emsFamilySpec("sekd", QStringLiteral("速尔快递"), QStringLiteral("速尔快递"));
        // The recipient's mobile and city; no sender province or city and no
        // recipient province on this form.
        s.carrier.roles.recipientMobile = "Text24";
        s.carrier.roles.recipientCity = "Text37";
        s.usesPrintAdjustment = false;
        s.carrier.fill = fill;
        s.carrier.print = kPrint;
        s.layout.keys = sekdKeys();
        s.layout.senderRows = sekdSenderRows();
        s.layout.recipientRows = sekdRecipientRows();
        s.tab = tab;
        s.carrier.controls.copyMobile = "Command1";
        s.layout.unlock = "Command12";
        s.layout.save = "Command10";
        s.phoneSeparators.search = QStringLiteral("--");
        s.activation.recipientPhone = true; // every activation rebuilds both phone lines
        return s;
    }();
    return spec;
}

// The spec is a function-local static, built on the first call, so the reference handed to the
// base outlives the form.
sekd::sekd(Platform &platform, QWidget *parent) : WaybillForm(platform, waybill(), parent) {}

} // namespace mq
