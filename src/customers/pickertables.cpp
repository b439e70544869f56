#include "customers/pickertables.h"

namespace mq {

namespace {

const CompanyPickerEntry kCompany[] = {
    {"申通快递", "stkd"},        {"中通速递", "ztsd"},        {"圆通速递", "ytsd"},
    {"天天快递", "ttkd"},        {"鸿通快运", "htky2"},       {"韵达快运", "ydky"},
    {"韵达快运二", "ydky2"},     {"代发快递", "dfkd"},        {"ems", "ems"},
    {"ems国际", "emsgj"},        {"速尔快递", "sekd"},        {"港中能达", "gznd"},
    {"汇通快运", "htky"},        {"鑫飞鸿速递", "xfhsd"},     {"CCES", "cces"},
    {"全一快递", "qykd"},        {"飞康达物流", "fkdwl"},     {"大田快递", "dtkd"},
    {"中铁快运", "ztky"},        {"顺丰速运", "sfkd"},        {"顺丰速运二", "sfkd2"},
    {"百世快运", "bsky"},        {"德邦快递", "dbkd"},        {"快捷快递", "kjkd"},
    {"优速快递", "yskd"},        {"宅急送", "zjs"},           {"力扬快递", "lykd"},
    {"飞羚速递", "flsd"},        {"伟仕博国际捷运", "wsbgjjy"}, {"长宇物流", "cywl"},
    {"宅急送代收运单", "zjsdsyd"}, {"国内快递包裹", "gnkdbg"},   {"国内普通包裹", "gnptbg"},
    {"发票签收单", "fpqsd"},     {"通用信封打印国内", "tytolmgn"}, {"中国邮政信封", "fivetolm"},
};

const CompanyPickerEntry kEnglishCompany[] = {
    {"fedex", "fedex"}, {"ups", "ups"}, {"DHL", "dhl"}, {"TNT", "tnt"}, {"通用信封打印国际", "tytolmgj"},
};

using C = CloseMode;
const ItemNamePickerEntry kItemName[] = {
    {"申通快递", "stkd", "Text15", C::HideAndUnload},      {"中通速递", "ztsd", "Text15", C::HideAndUnload},
    {"圆通速递", "ytsd", "Text15", C::HideAndUnload},      {"天天快递", "ttkd", "Text15", C::HideAndUnload},
    {"鸿通快运", "htky2", "Text15", C::HideAndUnload},     {"韵达快运", "ydky", "Text15", C::HideAndUnload},
    {"韵达快运二", "ydky2", "Text15", C::HideAndUnload},   {"代发快递", "dfkd", "Text15", C::HideAndUnload},
    {"ems", "ems", "Text26", C::HideOnly},                 {"速尔快递", "sekd", "Text26", C::HideOnly},
    {"港中能达", "gznd", "Text26", C::HideOnly},           {"汇通快运", "htky", "Text15", C::HideAndUnload},
    {"鑫飞鸿速递", "xfhsd", "Text15", C::HideAndUnload},   {"CCES", "cces", "Text16", C::HideAndUnload},
    {"全一快递", "qykd", "Text26", C::HideAndUnload},      {"飞康达物流", "fkdwl", "Text26", C::HideAndUnload},
    {"大田快递", "dtkd", "Text26", C::HideAndUnload},      {"顺丰速运", "sfkd", "Text26", C::HideAndUnload},
    {"顺丰速运二", "sfkd2", "Text26", C::HideAndUnload},   {"百世快运", "bsky", "Text26", C::HideAndUnload},
    {"德邦快递", "dbkd", "Text26", C::HideAndUnload},      {"快捷快递", "kjkd", "Text26", C::HideOnly},
    {"优速快递", "yskd", "Text26", C::HideAndUnload},      {"宅急送", "zjs", "Text26", C::HideAndUnload},
    {"力扬快递", "lykd", "Text26", C::HideAndUnload},      {"飞羚速递", "flsd", "Text26", C::HideAndUnload},
    {"伟仕博国际捷运", "wsbgjjy", "Text26", C::HideAndUnload}, {"长宇物流", "cywl", "Text26", C::HideAndUnload},
    {"宅急送代收运单", "zjsdsyd", "Text26", C::HideAndUnload}, {"国内快递包裹", "gnkdbg", "Text26", C::HideAndUnload},
    {"国内普通包裹", "gnptbg", "Text26", C::HideAndUnload}, {"通用快递打印国内", "tytolmgn", "Text26", C::HideAndUnload},
    {"通用快递打印国际", "tytolmgj", "Text26", C::HideAndUnload},
};

//                 tag           window   contact   company   address  2nd line  phone     mobile    item      quantity
const WebEntryRow kWebEntry[] = {
    {"申通快递", "stkd", "Text23", "Text25", "Text2", nullptr, "Text10", "Text24", "Text15", nullptr, false, {"Text32"}},
    {"中通速递", "ztsd", "Text23", "Text25", "Text2", nullptr, "Text10", "Text24", "Text15", nullptr, false, {"Text32"}},
    {"圆通速递", "ytsd", "Text23", "Text25", "Text2", nullptr, "Text10", "Text24", "Text15", nullptr, false, {"Text32"}},
    {"天天快递", "ttkd", "Text23", "Text25", "Text2", "Text48", "Text10", "Text24", "Text15", "Text86", false, {"Text32"}},
    {"鸿通快运", "htky2", "Text23", "Text25", "Text2", "Text48", "Text10", "Text24", "Text15", "Text86", false, {"Text32"}},
    {"韵达快运", "ydky", "Text23", "Text25", "Text2", nullptr, "Text10", "Text24", "Text15", nullptr, false, {"Text32"}},
    {"韵达快运二", "ydky2", "Text23", "Text25", "Text2", nullptr, "Text10", "Text24", "Text15", nullptr, false, {"Text32"}},
    {"代发快递", "dfkd", "Text23", "Text25", "Text2", nullptr, "Text10", "Text24", "Text15", nullptr, false, {"Text32"}},
    {"汇通快运", "htky", "Text23", "Text25", "Text2", "Text51", "Text10", "Text24", "Text15", "Text40", false, {"Text32"}},
    {"ems", "ems", "Text23", "Text25", "Text2", "Text44", "Text29", nullptr, "Text26", nullptr, true,
     {"Text15", "Text16", "Text17", "Text18", "Text19", "Text20"}},
    {"顺丰速运", "sfkd", "Text23", "Text25", "Text2", "Text19", "Text8", "Text10", "Text26", "Text27", false, {"Text6"}},
    {"顺丰速运二", "sfkd2", "Text23", "Text25", "Text2", "Text19", "Text8", "Text10", "Text26", "Text27", false, {"Text6"}},
    {"百世快运", "bsky", "Text23", "Text25", "Text2", "Text19", "Text8", "Text10", "Text26", nullptr, false, {"Text6"}},
    {"德邦快递", "dbkd", "Text23", "Text25", "Text2", "Text19", "Text8", nullptr, "Text26", "Text27", false, {"Text6"}},
};

} // namespace

std::span<const CompanyPickerEntry> companyPickerEntries() { return kCompany; }
std::span<const CompanyPickerEntry> englishCompanyPickerEntries() { return kEnglishCompany; }
std::span<const ItemNamePickerEntry> itemNamePickerEntries() { return kItemName; }
std::span<const WebEntryRow> webEntryRows() { return kWebEntry; }

} // namespace mq
