#pragma once
#include <QString>
#include <memory>

namespace mq {

class Printer;
class Dialogs;
class ModalRunner;
class Shell;
class PaperFormBackend;
class Clock;
class LeftoverList;

// Everything the windows need of the system, handed to every window.
class Platform {
public:
    Platform(QString programFolder, std::unique_ptr<Printer> printer, std::unique_ptr<Dialogs> dialogs,
             std::unique_ptr<ModalRunner> modal, std::unique_ptr<Shell> shell,
             std::unique_ptr<PaperFormBackend> paperForms, std::unique_ptr<Clock> clock);
    virtual ~Platform();

    // The real platform: system printer (or PDF files), Qt dialogs, the system's browser.
    // `onTerminal`: a run that opens no window, whose messages go to standard error
    // (TerminalDialogs) instead of boxes no one could answer.
    static std::unique_ptr<Platform> createReal(const QString &programFolder, bool onTerminal = false);
    // The folder of the executable when it holds vesksjk.mdb (a portable install),
    // else the user's data folder, where a rebuild cannot delete the data.
    static QString defaultProgramFolder();

    const QString &programFolder() const { return folder_; }
    // A file in the program folder.
    QString filePath(const QString &fileName) const;

    Printer &printer() { return *printer_; }
    Dialogs &dialogs() { return *dialogs_; }
    ModalRunner &modal() { return *modal_; }
    Shell &shell() { return *shell_; }
    PaperFormBackend &paperForms() { return *paperForms_; }
    const Clock &clock() const { return *clock_; }

private:
    QString folder_;
    std::unique_ptr<Printer> printer_;
    std::unique_ptr<Dialogs> dialogs_;
    std::unique_ptr<ModalRunner> modal_;
    std::unique_ptr<Shell> shell_;
    std::unique_ptr<PaperFormBackend> paperForms_;
    std::unique_ptr<Clock> clock_;
    // The real platform's list of temporary files written outside the program folder.
    std::shared_ptr<LeftoverList> leftovers_;
};

} // namespace mq
