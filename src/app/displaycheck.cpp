#include "app/displaycheck.h"
#include "platform/terminaldialogs.h"
#include <QtGlobal>
#include <cstdlib>

namespace mq {

namespace {

QtMessageHandler previousHandler = nullptr;

void duringConstruction(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        // Qt gives up on the window system: no plugin could connect.
        const QString display = qEnvironmentVariable("DISPLAY");
        TerminalDialogs::tell(DisplayCheck::sentence(
            display.isEmpty() ? QStringLiteral("无法连接到图形界面")
                              : QStringLiteral("无法连接到图形界面 DISPLAY=%1").arg(display)));
        std::_Exit(1);
    }
    // Its lines on the plugins it tried come before that end, in another language.
    if (context.category && QLatin1String(context.category).startsWith(QLatin1String("qt.qpa.")))
        return;
    if (previousHandler)
        previousHandler(type, context, text);
}

} // namespace

QString DisplayCheck::missing(bool platformNamed)
{
    if (platformNamed || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return {};
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    return QStringLiteral("没有图形界面（没有设置 DISPLAY 或 WAYLAND_DISPLAY）");
}

QString DisplayCheck::sentence(const QString &why)
{
    return QStringLiteral("%1，穆桥快递打印的窗口无法打开。请在桌面上启动程序。"
                          "不打开窗口也可以把测试页打印到 PDF 文件：waybill-printer --print-test-page <pdf>")
        .arg(why);
}

DisplayCheck::Guard::Guard()
{
    previousHandler = qInstallMessageHandler(duringConstruction);
}

DisplayCheck::Guard::~Guard()
{
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

} // namespace mq
