#pragma once
#include <QString>
#include <QStringList>

namespace mq {

// What the command line asks of the program, read before anything needs a
// display or a home folder: every option and every mistake is answered here in
// the program's words, so a terminal without a window system gets an answer and
// an exit code, never an abort.
//
// The program's own options are "-h"/"--help", "--help-all", "-v"/"--version"
// and "--print-test-page <pdf>" (also "--print-test-page=<pdf>"); the options
// Qt reads for every window program ("-platform xcb", "-style", "-reverse", ...)
// pass to Qt. Anything else (an unknown option, an argument the program does
// not take) is refused, named, with exit code 2.
class CommandLine {
public:
    enum class Action { StartWindows, Help, HelpAll, Version, PrintTestPage, Refused };

    // `arguments` as the program got them, its own name first.
    static CommandLine read(const QStringList &arguments);

    Action action() const { return action_; }
    // The PDF file of PrintTestPage.
    const QString &testPage() const { return testPage_; }
    // True when the command line names the window system ("-platform <name>").
    bool namesPlatform() const { return namesPlatform_; }
    // Why the command line is refused (Refused), naming what is wrong and where
    // the options are told.
    const QString &refusal() const { return refusal_; }

    // The text "--help" prints; with Qt's options for "--help-all".
    static QString helpText(bool withQtOptions);
    // The text "--version" prints: the program's name and version.
    static QString versionText();

private:
    Action action_ = Action::StartWindows;
    QString testPage_;
    QString refusal_;
    bool namesPlatform_ = false;
};

} // namespace mq
