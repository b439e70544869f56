#include "app/commandline.h"
#include "app/programversion.h"

namespace mq {

namespace {

const QString kProgram = QStringLiteral("waybill-printer");

// Qt's own options for every window program, and whether each takes a value.
struct QtOption {
    const char *name;
    bool takesValue;
    const char *help; // UTF-8
};

const QtOption kQtOptions[] = {
    {"platform", true, "使用的窗口系统插件，例如 xcb、wayland、offscreen"},
    {"platformpluginpath", true, "窗口系统插件所在的文件夹"},
    {"platformtheme", true, "使用的平台主题"},
    {"plugin", true, "另外加载的插件"},
    {"display", true, "X 服务器的显示（默认为 $DISPLAY）"},
    {"geometry", true, "主窗口的位置和大小"},
    {"qwindowgeometry", true, "主窗口的位置和大小"},
    {"qwindowicon", true, "窗口的图标"},
    {"qwindowtitle", true, "第一个窗口的标题"},
    {"session", true, "恢复的会话（由会话管理器给出）"},
    {"style", true, "窗口的样式"},
    {"stylesheet", true, "窗口的样式表文件"},
    {"reverse", false, "窗口从右到左排列"},
    {"widgetcount", false, "程序结束时显示剩余的窗口部件数"},
    {"sync", false, "以同步方式使用 X 服务器（调试用）"},
    {"nograb", false, "不独占鼠标和键盘（调试用）"},
    {"dograb", false, "允许独占鼠标和键盘（调试用）"},
};

const QtOption *qtOption(const QString &name)
{
    for (const QtOption &o : kQtOptions)
        if (name == QLatin1String(o.name))
            return &o;
    return nullptr;
}

QString seeHelp()
{
    return QStringLiteral("运行 %1 --help 查看程序的选项。").arg(kProgram);
}

} // namespace

CommandLine CommandLine::read(const QStringList &arguments)
{
    CommandLine line;
    const auto refuse = [&line](const QString &why) {
        line.action_ = Action::Refused;
        line.refusal_ = why + seeHelp();
        return line;
    };
    const auto ask = [&line](Action a) {
        // One question at a time: "--help --version" asks the first.
        if (line.action_ == Action::StartWindows)
            line.action_ = a;
    };
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')))
            return refuse(QStringLiteral("程序不接受参数“%1”。").arg(argument));
        if (argument == QLatin1String("--"))
            return refuse(QStringLiteral("程序不接受参数“--”。"));
        const QString body = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = body.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? body : body.left(equals);
        const bool hasValue = equals >= 0;
        const bool doubleDash = argument.startsWith(QLatin1String("--"));
        if (name == QLatin1String("print-test-page") && doubleDash) {
            QString value = body.mid(equals + 1);
            if (!hasValue) {
                if (i + 1 >= arguments.size())
                    return refuse(QStringLiteral("选项 --print-test-page 后面缺少 PDF 文件名（--print-test-page <pdf>）。"));
                value = arguments.at(++i);
            }
            if (value.isEmpty())
                return refuse(QStringLiteral("选项 --print-test-page 的 PDF 文件名是空的。"));
            line.testPage_ = value;
            ask(Action::PrintTestPage);
            continue;
        }
        const bool own = (doubleDash && (name == QLatin1String("help") || name == QLatin1String("help-all") ||
                                         name == QLatin1String("version"))) ||
                         (!doubleDash && (name == QLatin1String("h") || name == QLatin1String("v")));
        if (own) {
            if (hasValue)
                return refuse(QStringLiteral("选项 %1 不带值。").arg(argument.section(QLatin1Char('='), 0, 0)));
            if (name == QLatin1String("help-all"))
                ask(Action::HelpAll);
            else if (name == QLatin1String("help") || name == QLatin1String("h"))
                ask(Action::Help);
            else
                ask(Action::Version);
            continue;
        }
        if (const QtOption *qt = qtOption(name)) {
            if (qt->takesValue && !hasValue && i + 1 >= arguments.size())
                return refuse(QStringLiteral("选项 %1 后面缺少值。").arg(argument));
            if (!qt->takesValue && hasValue)
                return refuse(QStringLiteral("选项 -%1 不带值。").arg(name));
            if (qt->takesValue && !hasValue)
                ++i;
            if (name == QLatin1String("platform"))
                line.namesPlatform_ = true;
            continue;
        }
        return refuse(QStringLiteral("程序没有选项“%1”。").arg(argument.section(QLatin1Char('='), 0, 0)));
    }
    return line;
}

QString CommandLine::helpText(bool withQtOptions)
{
    QString text = QStringLiteral(
                       "用法：%1 [选项]\n"
                       "穆桥快递打印：在快递运单、信封和标签上打印寄件人和收件人信息。\n"
                       "不带选项时打开主窗口（需要图形界面）。\n"
                       "\n"
                       "选项：\n"
                       "  -h, --help               显示这段说明，然后退出。\n"
                       "  --help-all               显示这段说明和窗口系统的选项，然后退出。\n"
                       "  -v, --version            显示版本号，然后退出。\n"
                       "  --print-test-page <pdf>  不打开窗口，把“普通打印设置”的测试页打印到 PDF 文件 <pdf>，\n"
                       "                           然后退出；不需要图形界面。\n")
                       .arg(kProgram);
    if (withQtOptions) {
        text += QStringLiteral("\n窗口系统的选项：\n");
        for (const QtOption &o : kQtOptions) {
            const QString option = QStringLiteral("-%1%2").arg(QLatin1String(o.name),
                                                                o.takesValue ? QStringLiteral(" <值>") : QString());
            text += QStringLiteral("  %1  %2\n").arg(option.leftJustified(23), QString::fromUtf8(o.help));
        }
    }
    text += QStringLiteral("\n退出码：0 正常结束；1 程序没有启动或测试页没有打印出来；2 命令行有误。\n");
    return text;
}

QString CommandLine::versionText()
{
    return QStringLiteral("%1 %2\n").arg(kProgram, QStringLiteral(MQ_VERSION));
}

} // namespace mq
