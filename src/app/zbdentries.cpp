/*
 * Holds the main window's buttons and menu entries as two constant tables, which zbd reads through
 * mainButtons() and mainMenu() to create the controls and connect their actions. The action
 * decides how a target is read: a form name for OpenForm, a settings key for WebAddress, and null
 * for the other actions. A form name that the window registry does not know raises no error; its
 * entry just appears disabled, so check the spelling when adding a row.
 */
#include "app/zbdentries.h"
#include "app/appsettings.h"

namespace mq {

namespace {

using A = MainAction;

// Within a row the buttons stand 105 twips apart, and grid rows start 720 twips apart (615 high
// plus 105). So a button after one at 840 with width 1215 starts at 840 + 1215 + 105 = 2160, and
// after the wider one at 6120 with width 1335 the next starts at 7560. Changing a width means
// moving the rest of that row. The right edge must stay within the client width of 11910; the last
// tool button ends at 11895. Names are the keys for finding a button again, so they must be
// unique.
const MainButton kButtons[] = {
    // The three tool buttons at the top right.
    {"Command29", "计算器", 8040, 840, 1095, 375, A::Calculator, nullptr},
    {"Command38", "穆桥导航", 9240, 840, 1335, 375, A::WebAddress, AppSettings::kNavigationUrl},
    {"Command43", "手机充值", 10680, 840, 1215, 375, A::WebAddress, AppSettings::kTopUpUrl},
    // The grid.
    {"Command8", "EMS(国内)", 840, 2280, 1215, 615, A::OpenForm, "ems"},
    {"Command23", "EMS(国际)", 2160, 2280, 1215, 615, A::OpenForm, "emsgj"},
    {"Command16", "快递包裹", 3480, 2280, 1215, 615, A::OpenForm, "gnkdbg"},
    {"Command32", "普通包裹", 4800, 2280, 1215, 615, A::OpenForm, "gnptbg"},
    {"Command33", "中铁快运", 6120, 2280, 1215, 615, A::OpenForm, "ztky"},
    {"Command11", "顺丰速运", 7440, 2280, 1215, 615, A::OpenForm, "sfkd"},
    {"Command50", "顺丰（二）", 8760, 2280, 1215, 615, A::OpenForm, "sfkd2"},
    {"Command51", "鸿通快运", 10080, 2280, 1215, 615, A::OpenForm, "htky2"},
    {"Command44", "申通快递", 840, 3000, 1215, 615, A::OpenForm, "stkd"},
    {"Command22", "圆通速递", 2160, 3000, 1215, 615, A::OpenForm, "ytsd"},
    {"Command18", "中通速递", 3480, 3000, 1215, 615, A::OpenForm, "ztsd"},
    {"Command39", "韵达快运", 4800, 3000, 1215, 615, A::OpenForm, "ydky"},
    {"Command49", "韵达（二）", 6120, 3000, 1215, 615, A::OpenForm, "ydky2"},
    {"Command21", "天天快递", 7440, 3000, 1215, 615, A::OpenForm, "ttkd"},
    {"Command40", "汇通快运", 8760, 3000, 1215, 615, A::OpenForm, "htky"},
    {"Command52", "百世快运", 10080, 3000, 1215, 615, A::OpenForm, "bsky"},
    {"Command14", "长宇物流", 840, 3720, 1215, 615, A::OpenForm, "cywl"},
    {"Command12", "全一快递", 2160, 3720, 1215, 615, A::OpenForm, "qykd"},
    {"Command24", "宅急送", 3480, 3720, 1215, 615, A::OpenForm, "zjs"},
    {"Command45", "港中能达", 4800, 3720, 1215, 615, A::OpenForm, "gznd"},
    {"Command13", "大田快递", 6120, 3720, 1215, 615, A::OpenForm, "dtkd"},
    {"Command1", "优速快递", 7440, 3720, 1215, 615, A::OpenForm, "yskd"},
    {"Command9", "飞羚速递", 8760, 3720, 1215, 615, A::OpenForm, "flsd"},
    {"Command53", "德邦快递", 10080, 3720, 1215, 615, A::OpenForm, "dbkd"},
    {"Command6", "力扬快递", 840, 4440, 1215, 615, A::OpenForm, "lykd"},
    {"Command35", "国通快递", 2160, 4440, 1215, 615, A::OpenForm, "cces"},
    {"Command47", "速尔快递", 3480, 4440, 1215, 615, A::OpenForm, "sekd"},
    {"Command46", "快捷快递", 4800, 4440, 1215, 615, A::OpenForm, "kjkd"},
    {"Command42", "飞康达物流", 6120, 4440, 1335, 615, A::OpenForm, "fkdwl"},
    {"Command17", "伟仕博", 7560, 4440, 975, 615, A::OpenForm, "wsbgjjy"},
    {"Command5", "宅急送(代收)", 8640, 4440, 1455, 615, A::OpenForm, "zjsdsyd"},
    {"Command10", "鑫飞鸿速递", 840, 5160, 1335, 615, A::OpenForm, "xfhsd"},
    {"Command4", "批量打印", 2280, 5160, 1215, 615, A::OpenForm, "pldy"},
    {"Command48", "代发快递", 3600, 5160, 1215, 615, A::OpenForm, "dfkd"},
    {"Command25", "通用快递(国内)", 4920, 5160, 1695, 615, A::OpenForm, "tytolmgn"},
    {"Command30", "DHL", 6720, 5160, 855, 615, A::OpenForm, "dhl"},
    {"Command20", "UPS", 7680, 5160, 855, 615, A::OpenForm, "ups"},
    {"Command19", "FedEx", 8640, 5160, 855, 615, A::OpenForm, "fedex"},
    {"Command31", "TNT", 9600, 5160, 855, 615, A::OpenForm, "tnt"},
    {"Command26", "通用快递(国际)", 840, 5880, 1695, 615, A::OpenForm, "tytolmgj"},
    {"Command27", "普通打印设置", 2640, 5880, 1455, 615, A::OpenForm, "dyjsz"},
};

// The order here is the order on screen, for the menu bar and inside each sub-menu. `under`
// repeats the name of a SubMenu row, which must stand earlier in the table because the menus are
// built in one pass: "khszc1" joins the menu that "khsz00" has just created. Names are matched
// exactly as written, so a renamed SubMenu row needs the same change in the rows under it.
const MainMenuEntry kMenu[] = {
    {"bssz01", "【本司设置】", nullptr, A::OpenForm, "bssz"},
    {"khsz00", "【客户设置】", nullptr, A::SubMenu, nullptr},
    {"khszc1", "客户添加", "khsz00", A::OpenForm, "khsz1"},
    {"khszc2", "客户管理", "khsz00", A::OpenForm, "khsz2"},
    {"kfszc3", "客户查询", "khsz00", A::OpenForm, "khsz3"},
    {"khszf1", "", "khsz00", A::Separator, nullptr},
    {"khszc4", "信封打印", "khsz00", A::OpenForm, "fivetolm"},
    {"khszc5", "标签打印", "khsz00", A::OpenForm, "bqdy"},
    {"khszc6", "发票签收单", "khsz00", A::OpenForm, "fpqsd"},
    {"sjcz00", "【数据操作】", nullptr, A::SubMenu, nullptr},
    {"sjcz01", "数据备份", "sjcz00", A::OpenForm, "sjbf"},
    {"sjcz02", "数据恢复", "sjcz00", A::OpenForm, "sjhf"},
    {"sjcz03", "客户信息导入", "sjcz00", A::OpenForm, "khxxdr"},
    {"sjc04", "数据清空", "sjcz00", A::OpenForm, "sjqk"},
    {"njsz00", "【内件设置】", nullptr, A::SubMenu, nullptr},
    {"njsz01", "内件名称添加", "njsz00", A::OpenForm, "njsz1"},
    {"njsz02", "内件名称管理", "njsz00", A::OpenForm, "njsz2"},
    {"xtbz00", "【帮助关于】", nullptr, A::SubMenu, nullptr},
    {"xtbzc1", "帮助", "xtbz00", A::WebAddress, AppSettings::kHelpUrl},
    {"xtbzc2", "关于", "xtbz00", A::OpenForm, "about"},
    {"tcxt00", "【退出系统】", nullptr, A::Exit, nullptr},
};

} // namespace

// The span refers to the static table itself, so it stays valid while the program runs and copies
// nothing.
std::span<const MainButton> mainButtons()
{
    return kButtons;
}

std::span<const MainMenuEntry> mainMenu()
{
    return kMenu;
}

} // namespace mq
