#include "customers/companypicker.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "records/secondfile.h"
#include <utility>

namespace mq {

namespace {

ListPicker::Spec companySpec(const char *formName, const QString &caption, DbFile file, const QString &confirm)
{
    return {formName, caption, file, "khb", "gsmc",
            {{"gsmc", QStringLiteral("公司名称")}, {"dzh", QStringLiteral("地址")}, {"lxr", QStringLiteral("联系人")}},
            "Label2", "Label1", QStringLiteral("收件人名称"), confirm};
}

} // namespace

CompanyPicker::CompanyPicker(Platform &platform, const Spec &spec, std::span<const CompanyPickerEntry> entries,
                             QWidget *parent)
    : ListPicker(platform, spec, parent), entries_(entries)
{
}

bool CompanyPicker::deliver(const QString &tag, const QString &name)
{
    for (const CompanyPickerEntry &e : entries_) {
        if (tag != QString::fromUtf8(e.tag))
            continue;
        if (FormWindow *caller = callerWindow(e.window))
            caller->writeBox(QStringLiteral("Text7"), name);
        return true;
    }
    return false;
}

xzgsmc::xzgsmc(Platform &platform, QWidget *parent)
    : CompanyPicker(platform,
                    companySpec("xzgsmc", QStringLiteral("选择收件人公司名称"), DbFile::Main, QStringLiteral("确认选择(&Q)")),
                    companyPickerEntries(), parent)
{
}

xzgsmcyw::xzgsmcyw(Platform &platform, QWidget *parent)
    : CompanyPicker(platform,
                    companySpec("xzgsmcyw", QStringLiteral("select company name"), DbFile::Second, QStringLiteral("确认选择")),
                    englishCompanyPickerEntries(), parent),
      openMessage_(SecondFile::openMessage(platform.programFolder()))
{
}

void xzgsmcyw::activate()
{
    if (!openMessage_.isEmpty())
        message({std::exchange(openMessage_, QString()), QStringLiteral("穆桥快递打印"), MsgIcon::Exclamation,
                 MsgButtons::Ok, MsgResult::Ok});
    CompanyPicker::activate();
}

} // namespace mq
