#include "program/programwindows.h"
#include "app/commandline.h"
#include "app/displaycheck.h"
#include "app/dyjsz.h"
#include "app/programversion.h"
#include "app/startupcheck.h"
#include "app/zbd.h"
#include "customers/initialsupgrade.h"
#include "printing/fontalias.h"
#include "platform/pendingfile.h"
#include "platform/platform.h"
#include "platform/qtprinter.h"
#include "platform/terminaldialogs.h"
#include "platform/terminationsignals.h"
#include "platform/outlinefaces.h"
#include "platform/programfolder.h"
#include "ui/pickerhost.h"
#include "ui/windowregistry.h"
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>
#include <cstdio>
#include <optional>

namespace {

void tell(const QString &text)
{
    mq::TerminalDialogs::tell(text);
}

// Writes `text` to standard output: what the user asked for.
void print(const QString &text)
{
    std::fputs(qUtf8Printable(text), stdout);
    std::fflush(stdout);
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

    // The command line is answered before anything needs a display or a home
    // folder: over SSH or from cron there is none.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const mq::CommandLine line = mq::CommandLine::read(arguments);
    switch (line.action()) {
    case mq::CommandLine::Action::Refused:
        tell(line.refusal());
        return 2;
    case mq::CommandLine::Action::Help:
    case mq::CommandLine::Action::HelpAll:
        print(mq::CommandLine::helpText(line.action() == mq::CommandLine::Action::HelpAll));
        return 0;
    case mq::CommandLine::Action::Version:
        print(mq::CommandLine::versionText());
        return 0;
    case mq::CommandLine::Action::PrintTestPage:
    case mq::CommandLine::Action::StartWindows:
        break;
    }
    // The test page opens no window: it needs no display and shows no box.
    const bool onTerminal = line.action() == mq::CommandLine::Action::PrintTestPage;
    if (onTerminal) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else if (const QString none = mq::DisplayCheck::missing(line.namesPlatform()); !none.isEmpty()) {
        tell(mq::DisplayCheck::sentence(none));
        return 1;
    }
    // Without a home folder the data folder would be made at the root of the file
    // system: nothing is written.
    if (const QString unknown = mq::ProgramFolder::unknownDataHome(); !unknown.isEmpty()) {
        tell(unknown);
        return 1;
    }

    // A signal during a slow start is taken, not the end of the program.
    mq::endEventLoopsOnTerminationSignals();
    // 仿宋 and 楷体 are drawn from their outlines, smoothed.
    mq::useOutlinesOfBitmapFaces();
    // The web-entry dialog's browser shares its graphics context with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    std::optional<mq::DisplayCheck::Guard> unreachableDisplay(std::in_place);
    QApplication app(argc, argv);
    unreachableDisplay.reset();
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
    if (!mq::StartupCheck(*platform, onTerminal).run(where))
        return 1;
    // A signal while a start-up message was shown ends the program there.
    if (mq::terminationSignalled())
        return mq::terminationExitCode();
    if (onTerminal)
        return printTestPage(*platform, line.testPage());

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
