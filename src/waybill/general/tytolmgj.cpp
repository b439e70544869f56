/*
 * Supplies the international general-purpose waybill as data for TableLayoutWaybill, which does
 * the work. Each layout field links a table column to a hidden twips box and an editor box, and
 * the print table names those same hidden boxes as the offsets of its items. A holder changed in
 * kFields must therefore change in printTable() as well, or the item no longer follows its
 * setting.
 */
#include "waybill/general/tytolmgj.h"
#include "waybill/general/generallookup.h"
#include "waybill/general/postcodedigits.h"

namespace mq {

namespace {

// Short names that keep each entry of kFields on half a line.
constexpr Side S = Side::Sender, R = Side::Recipient;
constexpr Column LR = Column::LeftRight, UD = Column::UpDown;

// In the order of the fill.
const LayoutField kFields[] = {
    {"fjrxml", "Text32", "Text31", S, 0, LR},    {"fjrxmu", "Text33", "Text68", S, 0, UD},
    {"fjrdhl", "Text34", "Text69", S, 1, LR},    {"fjrdhu", "Text35", "Text70", S, 1, UD},
    {"fjrsjl", "Text36", "Text71", S, 2, LR},    {"fjrsju", "Text37", "Text72", S, 2, UD},
    {"fjrdwmcl", "Text38", "Text73", S, 3, LR},  {"fjrdwmcu", "Text39", "Text74", S, 3, UD},
    {"fjrdzl", "Text40", "Text75", S, 4, LR},    {"fjrdzu", "Text41", "Text76", S, 4, UD},
    {"fjrgjl", "Text62", "Text93", S, 7, LR},    {"fjrgju", "Text63", "Text94", S, 7, UD},
    {"fjrybl", "Text42", "Text77", S, 5, LR},    {"fjrybu", "Text43", "Text78", S, 5, UD},
    {"ybjg1", "Text1", "Text79", S, 6, LR},      {"sjrxml", "Text44", "Text80", R, 0, LR},
    {"sjrxmu", "Text45", "Text81", R, 0, UD},    {"sjrdhl", "Text46", "Text82", R, 1, LR},
    {"sjrdhu", "Text47", "Text83", R, 1, UD},    {"sjrsjl", "Text48", "Text84", R, 2, LR},
    {"sjrsju", "Text49", "Text85", R, 2, UD},    {"sjrdwmcl", "Text50", "Text86", R, 3, LR},
    {"sjrdwmcu", "Text51", "Text87", R, 3, UD},  {"sjrdzl", "Text52", "Text88", R, 4, LR},
    {"sjrdzu", "Text53", "Text89", R, 4, UD},    {"sjrgjl", "Text64", "Text95", R, 7, LR},
    {"sjrgju", "Text65", "Text96", R, 7, UD},    {"sjrybl", "Text54", "Text90", R, 5, LR},
    {"sjrybu", "Text55", "Text91", R, 5, UD},    {"ybjg2", "Text24", "Text92", R, 6, LR},
    {"njpml", "Text56", "Text97", S, 8, LR},     {"njpmu", "Text57", "Text98", S, 8, UD},
    {"njsll", "Text58", "Text99", R, 8, LR},     {"njslu", "Text59", "Text100", R, 8, UD},
    {"zttzl", "Text60", "Text101", S, 9, LR},    {"zttzu", "Text61", "Text102", S, 9, UD},
};

constexpr double kSize = 9;

// Items 1 to 6, the sender's digits, 13 to 20, the recipient's digits. Both
// countries stand at X 1457: the recipient's is placed by its own offsets.
std::vector<PrintField> printTable()
{
    // An entry names the printed box, then for X and for Y the hidden offset box and the base
    // position in twips: Text4 starts from 2040 and 1960 and is moved by Text32 and Text33.
    std::vector<PrintField> t = {
        {"Text4", "Text32", 2040, "Text33", 1960, kSize},   {"Text28", "Text34", 4372, "Text35", 1960, kSize},
        {"Text103", "Text36", 4372, "Text37", 2160, kSize}, {"Text3", "Text38", 2615, "Text39", 2332, kSize},
        {"Text30", "Text40", 1457, "Text41", 3015, kSize},  {"Text66", "Text62", 1457, "Text63", 3315, kSize},
    };
    // Text1 holds ybjg1, the sender's post-code spacing. The digits go in at this point to keep
    // the order of items, as numbers 7 to 12.
    for (const PrintField &f : postCodeDigits(S, "Text1", kSize))
        t.push_back(f);
    for (const PrintField &f : std::initializer_list<PrintField>{
             {"Text26", "Text56", 1457, "Text57", 4955, kSize},  {"Text27", "Text58", 4664, "Text59", 4955, kSize},
             {"Text23", "Text44", 7579, "Text45", 1960, kSize},  {"Text29", "Text46", 10000, "Text47", 1960, kSize},
             {"Text104", "Text48", 10000, "Text49", 2160, kSize}, {"Text25", "Text50", 7579, "Text51", 2332, kSize},
             {"Text2", "Text52", 6996, "Text53", 3015, kSize},   {"Text67", "Text64", 1457, "Text65", 3315, kSize}})
        t.push_back(f);
    // Text24 holds ybjg2, the recipient's spacing; these six digits bring the table to 26 items.
    for (const PrintField &f : postCodeDigits(R, "Text24", kSize))
        t.push_back(f);
    return t;
}

} // namespace

const TableLayoutSpec &tytolmgj::waybill()
{
    // The spec keeps only a span over this vector, so the vector is static too and comes first. It
    // must not grow afterwards, since that could move the items the span points to.
    static const std::vector<PrintField> print = printTable();
    // A field's `row` is an index into the label list of its side: 国家 is row 7 on both, and 整体调整
    // is row 9, which only the sender's list has. The overall offset must stay in Text60 and
    // Text61, because the base window names those boxes itself. With printWithoutPostCodes empty,
    // the second print button is not built.
    static const TableLayoutSpec spec{
        .formName = "tytolmgj",
        .caption = QStringLiteral("通用快递打印(国际)"),
        .pageCaption = QStringLiteral("通用快递打印（国际）"),
        .settingsCaption = QStringLiteral("通用快递打印国际（打印机设置）"),
        .table = "tytolmbgj",
        .fields = kFields,
        .senderRows = {"姓    名", "电    话", "手    机", "单位名称", "地    址", "邮    编", "邮编间隔", "国    家",
                       "内件品名", "整体调整"},
        .recipientRows = {"姓    名", "电    话", "手    机", "单位名称", "地    址", "邮    编", "邮编间隔", "国    家",
                          "数    量"},
        .sender = {"Text4", "Text28", "Text103", "Text3", "Text30", "Text66", 9},
        .recipient = {"Text23", "Text29", "Text104", "Text25", "Text2", "Text67", 15},
        .lookup = generalLookup(SenderRow::Last, QStringLiteral("xzgsmcyw"), QStringLiteral("通用信封打印国际")),
        .itemNameTag = QStringLiteral("通用快递打印国际"),
        .modifyButton = "Command8",
        .saveButton = "Command10",
        .cancelButton = "Command9",
        .settingsExit = "Command11",
        .print = print,
        .printWithoutPostCodes = {},
    };
    return spec;
}

// waybill() is static, so it can be called before the base exists, and its result outlives every
// window that refers to it.
tytolmgj::tytolmgj(Platform &platform, QWidget *parent) : TableLayoutWaybill(platform, waybill(), parent) {}

} // namespace mq
