#include "customers/pickertables.h"
#include "ui/namecheck.h"
#include "waybill/core/carrierwindow.h"
#include <QString>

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
    {"申通快递", "stkd", C::HideAndUnload},      {"中通速递", "ztsd", C::HideAndUnload},
    {"圆通速递", "ytsd", C::HideAndUnload},      {"天天快递", "ttkd", C::HideAndUnload},
    {"鸿通快运", "htky2", C::HideAndUnload},     {"韵达快运", "ydky", C::HideAndUnload},
    {"韵达快运二", "ydky2", C::HideAndUnload},   {"代发快递", "dfkd", C::HideAndUnload},
    {"ems", "ems", C::HideOnly},                 {"速尔快递", "sekd", C::HideOnly},
    {"港中能达", "gznd", C::HideOnly},           {"汇通快运", "htky", C::HideAndUnload},
    {"鑫飞鸿速递", "xfhsd", C::HideAndUnload},   {"CCES", "cces", C::HideAndUnload},
    {"全一快递", "qykd", C::HideAndUnload},      {"飞康达物流", "fkdwl", C::HideAndUnload},
    {"大田快递", "dtkd", C::HideAndUnload},      {"顺丰速运", "sfkd", C::HideAndUnload},
    {"顺丰速运二", "sfkd2", C::HideAndUnload},   {"百世快运", "bsky", C::HideAndUnload},
    {"德邦快递", "dbkd", C::HideAndUnload},      {"快捷快递", "kjkd", C::HideOnly},
    {"优速快递", "yskd", C::HideAndUnload},      {"宅急送", "zjs", C::HideAndUnload},
    {"力扬快递", "lykd", C::HideAndUnload},      {"飞羚速递", "flsd", C::HideAndUnload},
    {"伟仕博国际捷运", "wsbgjjy", C::HideAndUnload}, {"长宇物流", "cywl", C::HideAndUnload},
    {"宅急送代收运单", "zjsdsyd", C::HideAndUnload}, {"国内快递包裹", "gnkdbg", C::HideAndUnload},
    {"国内普通包裹", "gnptbg", C::HideAndUnload}, {"通用快递打印国内", "tytolmgn", C::HideAndUnload},
    {"通用快递打印国际", "tytolmgj", C::HideAndUnload},
};

//                 tag           window   contact   company   phone     mobile    quantity
const WebEntryRow kWebEntry[] = {
    {"申通快递", "stkd", "Text23", "Text25", "Text10", "Text24", nullptr, false, {"Text32"}},
    {"中通速递", "ztsd", "Text23", "Text25", "Text10", "Text24", nullptr, false, {"Text32"}},
    {"圆通速递", "ytsd", "Text23", "Text25", "Text10", "Text24", nullptr, false, {"Text32"}},
    {"天天快递", "ttkd", "Text23", "Text25", "Text10", "Text24", "Text86", false, {"Text32"}},
    {"鸿通快运", "htky2", "Text23", "Text25", "Text10", "Text24", "Text86", false, {"Text32"}},
    {"韵达快运", "ydky", "Text23", "Text25", "Text10", "Text24", nullptr, false, {"Text32"}},
    {"韵达快运二", "ydky2", "Text23", "Text25", "Text10", "Text24", nullptr, false, {"Text32"}},
    {"代发快递", "dfkd", "Text23", "Text25", "Text10", "Text24", nullptr, false, {"Text32"}},
    {"汇通快运", "htky", "Text23", "Text25", "Text10", "Text24", "Text40", false, {"Text32"}},
    {"ems", "ems", "Text23", "Text25", "Text29", nullptr, nullptr, true,
     {"Text15", "Text16", "Text17", "Text18", "Text19", "Text20"}},
    {"顺丰速运", "sfkd", "Text23", "Text25", "Text8", "Text10", "Text27", false, {"Text6"}},
    {"顺丰速运二", "sfkd2", "Text23", "Text25", "Text8", "Text10", "Text27", false, {"Text6"}},
    {"百世快运", "bsky", "Text23", "Text25", "Text8", "Text10", nullptr, false, {"Text6"}},
    {"德邦快递", "dbkd", "Text23", "Text25", "Text8", nullptr, "Text27", false, {"Text6"}},
};

} // namespace

std::span<const CompanyPickerEntry> companyPickerEntries() { return kCompany; }
std::span<const CompanyPickerEntry> englishCompanyPickerEntries() { return kEnglishCompany; }
std::span<const ItemNamePickerEntry> itemNamePickerEntries() { return kItemName; }
std::span<const WebEntryRow> webEntryRows() { return kWebEntry; }

void checkPickerNames(NameCheck &check, const QString &form, const CarrierRoles &roles)
{
    for (const ItemNamePickerEntry &e : kItemName)
        if (form == QLatin1String(e.window))
            check.required(roles.itemName, "roles.itemName (item-name picker)");
    for (const WebEntryRow &row : kWebEntry)
        if (form == QLatin1String(row.window)) {
            for (const char *box : {row.contact, row.company, row.phone, row.mobile, row.quantity})
                check.control(box, "web entry");
            check.controls(row.alsoEmptied, "web entry");
            check.required(roles.recipientAddress, "roles.recipientAddress (web entry)");
        }
}

void checkCallerNames(const QWidget &picker)
{
    for (QWidget *w = picker.parentWidget(); w; w = w->parentWidget())
        if (const auto *caller = qobject_cast<const CarrierWindow *>(w)) {
            NameCheck names(*caller);
            checkPickerNames(names, caller->objectName(), caller->roles());
            names.require();
            return;
        }
}

} // namespace mq
