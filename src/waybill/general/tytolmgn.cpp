#include "waybill/general/tytolmgn.h"
#include "waybill/general/generallookup.h"
#include "waybill/general/postcodedigits.h"

namespace mq {

namespace {

constexpr Side S = Side::Sender, R = Side::Recipient;
constexpr Column LR = Column::LeftRight, UD = Column::UpDown;

// In the order of the row.
const LayoutField kFields[] = {
    {"fjrxml", "Text32", "Text63", S, 0, LR},   {"fjrxmu", "Text33", "Text64", S, 0, UD},
    {"fjrdhl", "Text34", "Text65", S, 1, LR},   {"fjrdhu", "Text35", "Text66", S, 1, UD},
    {"fjrsjl", "Text36", "Text67", S, 2, LR},   {"fjrsju", "Text37", "Text68", S, 2, UD},
    {"fjrdwmcl", "Text38", "Text69", S, 3, LR}, {"fjrdwmcu", "Text39", "Text70", S, 3, UD},
    {"fjrdzl", "Text40", "Text71", S, 4, LR},   {"fjrdzu", "Text41", "Text72", S, 4, UD},
    {"fjrybl", "Text42", "Text73", S, 5, LR},   {"fjrybu", "Text43", "Text74", S, 5, UD},
    {"ybjg1", "Text24", "Text75", S, 6, LR},    {"sjrxml", "Text44", "Text76", R, 0, LR},
    {"sjrxmu", "Text45", "Text77", R, 0, UD},   {"sjrdhl", "Text46", "Text78", R, 1, LR},
    {"sjrdhu", "Text47", "Text79", R, 1, UD},   {"sjrsjl", "Text48", "Text80", R, 2, LR},
    {"sjrsju", "Text49", "Text81", R, 2, UD},   {"sjrdwmcl", "Text50", "Text82", R, 3, LR},
    {"sjrdwmcu", "Text51", "Text83", R, 3, UD}, {"sjrdzl", "Text52", "Text84", R, 4, LR},
    {"sjrdzu", "Text53", "Text85", R, 4, UD},   {"sjrybl", "Text54", "Text86", R, 5, LR},
    {"sjrybu", "Text55", "Text87", R, 5, UD},   {"ybjg2", "Text62", "Text88", R, 6, LR},
    {"njpml", "Text56", "Text89", S, 7, LR},    {"njpmu", "Text57", "Text90", S, 7, UD},
    {"njsll", "Text58", "Text91", R, 7, LR},    {"njslu", "Text59", "Text92", R, 7, UD},
    {"zttzl", "Text60", "Text93", S, 8, LR},    {"zttzu", "Text61", "Text94", S, 8, UD},
};

constexpr double kSize = 12;

// Items 1 to 5, the sender's digits, 12 and 13, 14 to 18, the recipient's digits.
std::vector<PrintField> printTable()
{
    std::vector<PrintField> t = {
        {"Text4", "Text32", 2040, "Text33", 1900, kSize},  {"Text28", "Text34", 4372, "Text35", 1900, kSize},
        {"Text1", "Text36", 4372, "Text37", 2400, kSize},  {"Text3", "Text38", 2615, "Text39", 2900, kSize},
        {"Text30", "Text40", 1457, "Text41", 3400, kSize},
    };
    for (const PrintField &f : postCodeDigits(S, "Text24", kSize))
        t.push_back(f);
    for (const PrintField &f : std::initializer_list<PrintField>{
             {"Text26", "Text56", 1457, "Text57", 4955, kSize}, {"Text27", "Text58", 4664, "Text59", 4955, kSize},
             {"Text23", "Text44", 7579, "Text45", 1900, kSize}, {"Text29", "Text46", 10000, "Text47", 1900, kSize},
             {"Text31", "Text48", 10000, "Text49", 2400, kSize}, {"Text25", "Text50", 7579, "Text51", 2900, kSize},
             {"Text2", "Text52", 6996, "Text53", 3400, kSize}})
        t.push_back(f);
    for (const PrintField &f : postCodeDigits(R, "Text62", kSize))
        t.push_back(f);
    return t;
}

} // namespace

const TableLayoutSpec &tytolmgn::waybill()
{
    static const std::vector<PrintField> print = printTable();
    static const std::vector<PrintField> withoutPostCodes =
        pickItems(print, {0, 1, 2, 3, 4, 11, 12, 13, 14, 15, 16, 17});
    static const TableLayoutSpec spec{
        .formName = "tytolmgn",
        .caption = QStringLiteral("通用快递打印(国内)"),
        .pageCaption = QStringLiteral("通用快递打印（国内）"),
        .settingsCaption = QStringLiteral("通用快递打印（国内）打印机设置"),
        .table = "tytolmb",
        .fields = kFields,
        .senderRows = {"姓    名", "电    话", "手    机", "单位名称", "地    址", "邮    编", "邮编间隔", "内件品名",
                       "整体调整"},
        .recipientRows = {"姓    名", "电    话", "手    机", "单位名称", "地    址", "邮    编", "邮编间隔", "数  量"},
        .sender = {"Text4", "Text28", "Text1", "Text3", "Text30", nullptr, 9},
        .recipient = {"Text23", "Text29", "Text31", "Text25", "Text2", nullptr, 15},
        .lookup = generalLookup(SenderRow::First, QStringLiteral("xzgsmc"), QStringLiteral("通用信封打印国内")),
        .itemNameTag = QStringLiteral("通用快递打印国内"),
        .modifyButton = "Command11",
        .saveButton = "Command9",
        .cancelButton = "Command10",
        .settingsExit = "Command8",
        .print = print,
        .printWithoutPostCodes = withoutPostCodes,
    };
    return spec;
}

tytolmgn::tytolmgn(Platform &platform, QWidget *parent) : TableLayoutWaybill(platform, waybill(), parent) {}

} // namespace mq
