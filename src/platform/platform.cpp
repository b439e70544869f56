#include "platform.h"
#include "clock.h"
#include "desktopshell.h"
#include "dialogs.h"
#include "execmodalrunner.h"
#include "leftoverlist.h"
#include "modalrunner.h"
#include "paperforms.h"
#include "pendingfile.h"
#include "printing/printer.h"
#include "programfolder.h"
#include "qtdialogs.h"
#include "qtpaperforms.h"
#include "qtprinter.h"
#include "shell.h"
#include "systemclock.h"
#include "terminaldialogs.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace mq {

Platform::Platform(QString programFolder, std::unique_ptr<Printer> printer, std::unique_ptr<Dialogs> dialogs,
                   std::unique_ptr<ModalRunner> modal, std::unique_ptr<Shell> shell,
                   std::unique_ptr<PaperFormBackend> paperForms, std::unique_ptr<Clock> clock)
    : folder_(std::move(programFolder)), printer_(std::move(printer)), dialogs_(std::move(dialogs)),
      modal_(std::move(modal)), shell_(std::move(shell)), paperForms_(std::move(paperForms)), clock_(std::move(clock))
{
    printer_->setNoticeHandler([this](const QString &text) {
        dialogs_->message(nullptr, {text, QStringLiteral("穆桥快递打印"), MsgIcon::Exclamation});
    });
}

Platform::~Platform()
{
    // The printer finishes its pages while the rest still stands; nothing more is shown.
    printer_->setNoticeHandler(nullptr);
    printer_.reset();
    LeftoverList::unsetCurrent(leftovers_.get());
}

QString Platform::filePath(const QString &fileName) const
{
    return QDir(folder_).filePath(fileName);
}

QString Platform::defaultProgramFolder()
{
    return ProgramFolder::locate().path();
}

std::unique_ptr<Platform> Platform::createReal(const QString &programFolder, bool onTerminal)
{
    const QDir folder(programFolder);
    const QString output = folder.filePath(QStringLiteral("打印输出"));
    // Files a killed run was writing: in the program folder (and, by the printer,
    // in the output folder), and those the list names anywhere else.
    PendingFile::removeLeftovers(programFolder);
    auto leftovers = std::make_shared<LeftoverList>(programFolder, QStringList{output});
    // A folder that could not be made has nothing to tidy (the start-up says why).
    if (QFileInfo(programFolder).isDir())
        leftovers->removeGone();
    LeftoverList::setCurrent(leftovers);
    auto printer = std::make_unique<QtPrinter>(output);
    printer->refreshStatus(); // known before the first print
    const QtPrinter *printerPtr = printer.get();
    auto platform = std::make_unique<Platform>(
        programFolder, std::move(printer),
        onTerminal ? std::unique_ptr<Dialogs>(std::make_unique<TerminalDialogs>()) : std::make_unique<QtDialogs>(),
        std::make_unique<ExecModalRunner>(), std::make_unique<DesktopShell>(),
        std::make_unique<QtPaperForms>(programFolder, [p = printerPtr] { return p->status(); }),
        std::make_unique<SystemClock>());
    platform->leftovers_ = std::move(leftovers);
    return platform;
}

} // namespace mq
