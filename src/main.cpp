#include "program/programwindows.h"
#include "app/dyjsz.h"
#include "app/startupcheck.h"
#include "app/zbd.h"
#include "customers/initialsupgrade.h"
#include "printing/fontalias.h"
#include "platform/pendingfile.h"
#include "platform/platform.h"
#include "platform/qtprinter.h"
#include "platform/terminaldialogs.h"
#include "platform/terminationsignals.h"
#include "platform/programfolder.h"
#include "ui/pickerhost.h"
#include "ui/windowregistry.h"
#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

namespace {

void tell(const QString &text)
{
    mq::TerminalDialogs::tell(text);
}

// "--print-test-page": the test letter of "普通打印设置" printed to `target` as a
// PDF, no window shown, as its "打印测试" prints it (moved by the stored offsets).
// It checks an installation where no one sits at the screen and no printer is
// needed. Returns the exit code.
int printTestPage(mq::Platform &platform, const QString &target)
{
    auto &printer = dynamic_cast<mq::QtPrinter &>(platform.printer());
    printer.setForcePdf(true);
    {
        mq::dyjsz adjustment(platform);
        adjustment.button(QStringLiteral("Command2"))->click();
    }
    // The job went to the program's output folder; it moves to the file asked for.
    QFile printed(printer.lastPdfPath());
    if (printer.lastPdfPath().isEmpty() || !printed.open(QIODevice::ReadOnly)) {
        tell(QStringLiteral("测试页没有打印出来。"));
        return 1;
    }
    const QByteArray pdf = printed.readAll();
    printed.close();
    QString why;
    if (!mq::PendingFile::writeWhole(target, pdf, &why)) {
        tell(QStringLiteral("测试页无法写入 %1：%2。测试页保存在 %3。").arg(target, why, printed.fileName()));
        return 1;
    }
    printed.remove();
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // A file larger than the system allows is a failed write the user is told of,
    // never the end of the program.
    mq::refuseWritesPastTheSizeLimit();
    QCoreApplication::setApplicationName(QStringLiteral("waybill-printer"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MQ_VERSION));

    // The options are read before anything needs a display: those for the
    // terminal run over SSH or from cron, where there is none.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser options;
    // "-platform xcb", "-reverse" and the other options of Qt's own are no run
    // of one-letter options here ("-reverse" is not "-v").
    options.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    options.setApplicationDescription(QStringLiteral("穆桥快递打印"));
    options.addHelpOption();
    options.addVersionOption();
    const QCommandLineOption testPage(
        QStringLiteral("print-test-page"),
        QStringLiteral("不打开窗口，把“普通打印设置”的测试页打印到 PDF 文件 <pdf>，然后退出。"), QStringLiteral("pdf"));
    options.addOption(testPage);
    // Options the program does not know are passed over, as they always were; a
    // known one used wrongly is told.
    if (!options.parse(arguments) && options.unknownOptionNames().isEmpty()) {
        tell(options.errorText());
        return 2;
    }
    if (options.isSet(QStringLiteral("help")) || options.isSet(QStringLiteral("version"))) {
        const QCoreApplication core(argc, argv);
        if (options.isSet(QStringLiteral("help")))
            options.showHelp();
        options.showVersion();
    }
    // The test page opens no window: it needs no display and shows no box.
    const bool onTerminal = options.isSet(testPage);
    if (onTerminal)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // The web-entry dialog's browser shares its graphics context with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // Every window shows the program's icon, and the desktop finds the menu entry
    // (waybill-printer.desktop) that started it.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/waybill-printer.svg")));
    QGuiApplication::setDesktopFileName(QStringLiteral("waybill-printer"));

    // Logout, Ctrl+C and kill end the program as its exit does: nothing printed is lost.
    mq::endEventLoopsOnTerminationSignals();

    // Message-box buttons read 是/否/确定/取消.
    QTranslator qtTranslation;
    if (qtTranslation.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslation);

    QFont font(mq::resolveFontFamily(QStringLiteral("宋体")));
    font.setPointSizeF(9);
    QApplication::setFont(font);

    // What opening a main file of an earlier version brings up to date.
    mq::InitialsUpgrade::add();

    const mq::ProgramFolder where = mq::ProgramFolder::locate();
    std::unique_ptr<mq::Platform> platform = mq::Platform::createReal(where.path(), onTerminal);
    if (!mq::StartupCheck(*platform).run(where))
        return 1;
    // A signal while a start-up message was shown ends the program there.
    if (mq::terminationSignalled())
        return mq::terminationExitCode();
    if (onTerminal)
        return printTestPage(*platform, options.value(testPage));

    mq::WindowRegistry &registry = mq::WindowRegistry::program();
    mq::registerProgramWindows(registry);

    mq::zbd mainWindow(*platform, registry);
    mainWindow.centreOnScreen();
    mainWindow.show();
    // exec() is not started when a signal has already ended the program.
    const int result = mq::terminationSignalled() ? mq::terminationExitCode() : app.exec();
    // Pickers kept loaded between openings go before the platform they use.
    mq::PickerHost::discardKept();
    return result;
}
