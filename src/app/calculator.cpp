#include "app/calculator.h"
#include "app/appsettings.h"
#include "platform/dialogs.h"
#include "platform/platform.h"
#include "platform/shell.h"

namespace mq {

void startCalculator(Platform &platform, QWidget *parent)
{
    const QStringList tried = AppSettings(platform).calculators();
    if (platform.shell().startCalculator(tried))
        return;
    platform.dialogs().message(parent, {QStringLiteral("没有找到计算器（试过：%1）。请安装其中一个计算器。")
                                            .arg(tried.join(QStringLiteral("、"))),
                                        QStringLiteral("信息提示"), MsgIcon::Information, MsgButtons::Ok,
                                        MsgResult::Ok});
}

} // namespace mq
