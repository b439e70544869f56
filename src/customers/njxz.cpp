#include "customers/njxz.h"
#include "customers/pickertables.h"
#include "ui/pickerhost.h"

namespace mq {

njxz::njxz(Platform &platform, QWidget *parent)
    : ListPicker(platform,
                 {"njxz", QStringLiteral("选择内件名称"), DbFile::Main, "njmc", "njmc",
                  {{"njmc", QStringLiteral("内件名称")}}, "Label1", "Label2", QStringLiteral("内件名称"),
                  QStringLiteral("确认选择")},
                 parent)
{
}

bool njxz::deliver(const QString &tag, const QString &name)
{
    for (const ItemNamePickerEntry &e : itemNamePickerEntries()) {
        if (tag != QString::fromUtf8(e.tag))
            continue;
        if (FormWindow *caller = callerWindow(e.window))
            caller->setText(QString::fromLatin1(e.itemBox), name);
        setProperty(PickerHost::kKeepLoaded, e.closeMode == CloseMode::HideOnly);
        return true;
    }
    return false;
}

} // namespace mq
