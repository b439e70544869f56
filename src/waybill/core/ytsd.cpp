/*
 * Describes the YTO waybill window as data: which record fields go into which boxes, where the
 * boxes print and which settings move them. waybill() gathers these tables into one spec, and the
 * constructor hands it to WaybillForm without adding behaviour. The tables refer to one another by
 * name, so a key such as text58 must be spelled alike in kPrint and kKeys, and a box such as
 * Text24 alike in kFill and kHidden.
 */
#include "waybill/core/ytsd.h"
#include "waybill/core/carrierfill.h"

namespace mq {

namespace {

using S = Source;
// No sender mobile and no print adjustment.
const std::vector<FillEntry> kFill = joinFill({senderFill(), recipientFill()}, {{S::Customer, "sj", "Text24"}});

// The first box of each pair is the one kPrint prints; Text12, Text13 and Text11 have no print
// entry.
const BoxCopy kSenderBlock[] = {{"Text30", "Text12"}, {"Text3", "Text13"}, {"Text4", "Text11"}};

// An entry names the box, the key and position across, the key and position down, then the font
// size: Text4 has 2280 with text58 and 1710 with text18, at size 11. Text16, Text46, Text47 and
// Text48 share text74 but have positions 570 apart, from 1710 to 3420, so that key belongs to the
// group and not to one box.
const PrintField kPrint[] = {
    {"Text4", "text58", 2280, "text18", 1710, 11},  {"Text50", "text19", 4560, "text86", 1710, 11},
    {"Text30", "text20", 2280, "text21", 2679, 11}, {"Text3", "text42", 2280, "text43", 3135, 11},
    {"Text9", "text44", 2280, "text55", 3705, 11},  {"Text23", "text76", 7695, "text87", 1710, 11},
    {"Text32", "text77", 9975, "text88", 1710, 11}, {"Text2", "text78", 7695, "text89", 2679, 11},
    {"Text25", "text79", 7695, "text90", 3135, 11}, {"Text10", "text80", 7695, "text91", 3705, 11},
    {"Text15", "text51", 3990, "text59", 4560, 11}, {"Text16", "text74", 1710, "text75", 5985, 9},
    {"Text46", "text74", 2280, "text75", 5985, 9},  {"Text47", "text74", 2850, "text75", 5985, 9},
    {"Text48", "text74", 3420, "text75", 5985, 9},  {"Text17", "text61", 2280, "text67", 5244, 9},
};

// In file order. text57 moves nothing here and has no box: it is written back as
// read.
const LayoutKey kKeys[] = {
    {"text58", "Text40", Side::Sender, 0, Column::LeftRight},   {"text18", "Text54", Side::Sender, 0, Column::UpDown},
    {"text19", "Text62", Side::Sender, 1, Column::LeftRight},   {"text20", "Text63", Side::Sender, 2, Column::LeftRight},
    {"text21", "Text56", Side::Sender, 2, Column::UpDown},      {"text42", "Text64", Side::Sender, 3, Column::LeftRight},
    {"text43", "Text60", Side::Sender, 3, Column::UpDown},      {"text44", "Text27", Side::Sender, 4, Column::LeftRight},
    {"text55", "Text28", Side::Sender, 4, Column::UpDown},
    {"text57", nullptr, Side::Sender, 0, Column::LeftRight, KeyKind::Carried},
    {"text51", "Text68", Side::Sender, 6, Column::LeftRight},   {"text59", "Text69", Side::Sender, 6, Column::UpDown},
    {"text61", "Text70", Side::Sender, 7, Column::LeftRight},   {"text67", "Text71", Side::Sender, 7, Column::UpDown},
    {"text74", "Text72", Side::Sender, 8, Column::LeftRight},   {"text75", "Text73", Side::Sender, 8, Column::UpDown},
    {"text76", "Text29", Side::Recipient, 0, Column::LeftRight}, {"text77", "Text38", Side::Recipient, 1, Column::LeftRight},
    {"text78", "Text39", Side::Recipient, 2, Column::LeftRight}, {"text79", "Text41", Side::Recipient, 3, Column::LeftRight},
    {"text80", "Text65", Side::Recipient, 4, Column::LeftRight}, {"text82", "Text45", Side::Sender, 5, Column::LeftRight},
    {"text83", "Text81", Side::Sender, 5, Column::UpDown},      {"text86", "Text1", Side::Sender, 1, Column::UpDown},
    {"text87", "Text31", Side::Recipient, 0, Column::UpDown},   {"text88", "Text53", Side::Recipient, 1, Column::UpDown},
    {"text89", "Text66", Side::Recipient, 2, Column::UpDown},   {"text90", "Text84", Side::Recipient, 3, Column::UpDown},
    {"text91", "Text85", Side::Recipient, 4, Column::UpDown},
};

// The recipient mobile is kept, not shown: "电话处填手机(&T)" copies it.
const char *const kHidden[] = {"Text24"};

} // namespace

// Row numbers in kKeys count from 0 in the row names given here: text19 has row 1, so its editor
// box Text62 belongs to "始发地". Nine sender names take rows 0 to 8 and five recipient names 0 to 4;
// adding or removing a name means renumbering the keys after it.
const WaybillSpec &ytsd::waybill()
{
    // Built on the first call and kept for later ones. recipientUpDown goes with the keys text87
    // to text91, which give the recipient fields vertical positions of their own.
    static const WaybillSpec spec{
        .carrier =
            {
                .formName = "ytsd",
                .caption = QStringLiteral("圆通速递"),
                .roles = stoFamilyRoles(),
                .fill = kFill,
                .signature = kStoFamilySignature,
                .controls = kStoFamilyControls.with({.copyMobile = "Command6"}),
                .print = kPrint,
                .overallX = "Text82",
                .overallY = "Text83",
            },
        .callerTag = QStringLiteral("圆通速递"),
        .title = QStringLiteral("圆通速递物流"),
        .usesPrintAdjustment = false,
        .showsMobiles = false,
        .senderBlock = kSenderBlock,
        .layout = withUsualButtons(
            {.keys = kKeys,
             .senderRows = {"寄件人", "始发地", "地址", "单位名称", "联系电话", "整体", "内件名", "寄件人", "时间"},
             .recipientRows = {"收件人", "目的地", "地址", "单位名称", "联系电话"},
             .recipientUpDown = true}),
        .extraHidden = kHidden};
    return spec;
}

// waybill() is static, so it can be called here before the base class is constructed.
ytsd::ytsd(Platform &platform, QWidget *parent) : WaybillForm(platform, waybill(), parent) {}

} // namespace mq
