#include "customers/njxz.h"
#include "customers/pickertables.h"
#include "ui/pickerhost.h"
#include "waybill/core/carrierwindow.h"

namespace mq {

njxz::njxz(Platform &platform, QWidget *parent)
    : ListPicker(platform,
                 {"njxz", QStringLiteral("选择内件名称"), DbFile::Main, "njmc", "njmc",
                  {{"njmc", QStringLiteral("内件名称")}}, "Label1", "Label2", QStringLiteral("内件名称"),
                  QStringLiteral("确认选择")},
                 parent)
{
    checkCallerNames(*this); // the caller has the item box the chosen name goes into
}

bool njxz::deliver(const QString &tag, const QString &name)
{
    for (const ItemNamePickerEntry &e : itemNamePickerEntries()) {
        if (tag != QString::fromUtf8(e.tag))
            continue;
        if (auto *caller = qobject_cast<CarrierWindow *>(callerWindow(e.window)))
            if (const char *box = caller->roles().itemName)
                caller->setText(QString::fromLatin1(box), name);
        setProperty(PickerHost::kKeepLoaded, e.closeMode == CloseMode::HideOnly);
        return true;
    }
    return false;
}

} // namespace mq
