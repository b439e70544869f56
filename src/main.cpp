#include "program/programwindows.h"
#include "app/startupcheck.h"
#include "app/zbd.h"
#include "printing/fontalias.h"
#include "platform/platform.h"
#include "platform/terminationsignals.h"
#include "platform/programfolder.h"
#include "ui/pickerhost.h"
#include "ui/windowregistry.h"
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char **argv)
{
    // A file larger than the system allows is a failed write the user is told of,
    // never the end of the program.
    mq::refuseWritesPastTheSizeLimit();
    // The web-entry dialog's browser shares its graphics context with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("waybill-printer"));
    // Logout, Ctrl+C and kill end the program as its exit does: nothing printed is lost.
    mq::endEventLoopsOnTerminationSignals();

    // Message-box buttons read 是/否/确定/取消.
    QTranslator qtTranslation;
    if (qtTranslation.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslation);

    QFont font(mq::resolveFontFamily(QStringLiteral("宋体")));
    font.setPointSizeF(9);
    QApplication::setFont(font);

    const mq::ProgramFolder where = mq::ProgramFolder::locate();
    std::unique_ptr<mq::Platform> platform = mq::Platform::createReal(where.path());
    if (!mq::StartupCheck(*platform).run(where))
        return 1;

    mq::WindowRegistry &registry = mq::WindowRegistry::program();
    mq::registerProgramWindows(registry);

    mq::zbd mainWindow(*platform, registry);
    mainWindow.centreOnScreen();
    mainWindow.show();
    const int result = app.exec();
    // Pickers kept loaded between openings go before the platform they use.
    mq::PickerHost::discardKept();
    return result;
}
