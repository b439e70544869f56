#include "program/programwindows.h"
#include "app/records/database.h"
#include "app/zbd.h"
#include "platform/dialogs.h"
#include "platform/fontalias.h"
#include "platform/platform.h"
#include "platform/terminationsignals.h"
#include "ui/pickerhost.h"
#include "ui/windowregistry.h"
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char **argv)
{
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

    std::unique_ptr<mq::Platform> platform = mq::Platform::createReal(mq::Platform::defaultProgramFolder());

    // A fresh program folder gets its database files here, once.
    QString error;
    if (!mq::Database::connection(platform->programFolder(), mq::DbFile::Main, &error).isOpen()) {
        platform->dialogs().message(nullptr, {QStringLiteral("数据库文件不能打开：") + error,
                                              QStringLiteral("穆桥快递打印"), mq::MsgIcon::Critical});
        return 1;
    }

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
