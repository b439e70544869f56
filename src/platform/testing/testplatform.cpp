/*
 * Stands in for the parts of the platform that would need a user, a printer queue or a desktop, so
 * that a test runs unattended. A test fills queues and flags beforehand; the code under test then
 * calls the interfaces, which take answers from the front of those queues and note what they were
 * asked. TestPlatform hands these objects to the Platform base and casts them back in its
 * accessors, so the test scripts and inspects the same objects the program uses.
 */
#include "testplatform.h"
#include <QCoreApplication>
#include <QDialog>

namespace mq {

// ---- ScriptedDialogs ----

MsgResult ScriptedDialogs::message(QWidget *, const Message &m)
{
    MsgResult answer = m.defaultButton;
    // An answer from `known` leaves the queue untouched, so the scripted order counts only the
    // messages it does not recognise.
    if (const std::optional<MsgResult> k = known ? known(m) : std::nullopt) {
        answer = *k;
    } else if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    shown << ShownMessage{m, answer};
    told << m.text;
    return answer;
}

int ScriptedDialogs::choose(QWidget *, const Choice &c)
{
    int answer = c.defaultButton;
    if (const std::optional<QString> chosen = knownChoice ? knownChoice(c) : std::nullopt) {
        // The caption becomes its position among the buttons: "B" of A, B, C gives 1. A caption
        // not offered gives -1 and ends the test at once.
        answer = int(c.buttons.indexOf(*chosen));
        if (answer < 0)
            qFatal("no button \"%s\" in the question", qPrintable(*chosen));
    } else if (!choiceAnswers.empty()) {
        answer = int(c.buttons.indexOf(choiceAnswers.front()));
        if (answer < 0)
            qFatal("no button \"%s\" in the question", qPrintable(choiceAnswers.front()));
        choiceAnswers.pop_front();
    }
    choices << ShownChoice{c, answer};
    told << c.text;
    return answer;
}

QString ScriptedDialogs::openFileName(QWidget *, const QString &filter)
{
    fileFilters << filter;
    // The filter is noted even when no answer is left, which counts as cancelling.
    if (fileAnswers.empty())
        return QString();
    const QString answer = fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
}

QString ScriptedDialogs::saveFileName(QWidget *parent, const QString &filter)
{
    // Open and save share one queue and one filter list, so answers must be scripted in the order
    // of both kinds of call.
    return openFileName(parent, filter);
}

bool ScriptedDialogs::printDialog(QWidget *, Printer &)
{
    ++printDialogs;
    return printDialogAnswer;
}

// ---- ScriptedModalRunner ----

int ScriptedModalRunner::runModal(QDialog *window)
{
    opened << window->objectName();
    window->show();
    QCoreApplication::processEvents(); // what the window's own event loop would do first
    if (!actions.empty()) {
        // Taken off the queue before it runs: an action that opens a further modal window gets the
        // next action there, not itself again.
        const Action action = std::move(actions.front());
        actions.pop_front();
        action(window);
    }
    // A window the action has already closed keeps the result it was given; one still visible ends
    // with 0.
    if (window->isVisible())
        window->done(0);
    return window->result();
}

// ---- RecordingShell ----

bool RecordingShell::openWebAddress(const QString &address)
{
    addresses << address;
    // The address is recorded even when it is refused.
    return isWebAddress(address);
}

bool RecordingShell::startCalculator(const QStringList &)
{
    if (!calculatorInstalled)
        return false;
    ++calculators;
    return true;
}

// ---- ScriptedPaperForms ----

bool ScriptedPaperForms::open(const QString &printerName)
{
    openedPrinters << printerName;
    isOpen = !openFails;
    return isOpen;
}

int ScriptedPaperForms::addForm(const PaperForm &form)
{
    // A scripted error leaves both lists as they were, so forms() does not show the refused form.
    if (addError != 0)
        return addError;
    formList << form;
    added << form;
    return 0;
}

bool ScriptedPaperForms::selectForm(const QString &name, Printer &printer)
{
    for (const PaperForm &f : formList) {
        if (f.name != name)
            continue;
        selected << name;
        // Micrometres to twips, 1440 to the inch of 25400 µm: a width of 210000 gives about
        // 11905.5.
        printer.setPageSize(f.widthUm * 1440.0 / 25400.0, f.heightUm * 1440.0 / 25400.0);
        return true;
    }
    return false;
}

// ---- TestPlatform ----

TestPlatform::TestPlatform() : TestPlatform(std::make_unique<QTemporaryDir>(), QString()) {}

TestPlatform::TestPlatform(const QString &folder) : TestPlatform(nullptr, folder) {}

// The base is initialised before tmp_, so the path is read while `tmp` still owns the folder; only
// then is it moved. A null `tmp` means the caller's folder is used and not removed at the end.
TestPlatform::TestPlatform(std::unique_ptr<QTemporaryDir> tmp, const QString &folder)
    : Platform(tmp ? tmp->path() : folder, std::make_unique<RecordingPrinter>(), std::make_unique<ScriptedDialogs>(),
               std::make_unique<ScriptedModalRunner>(), std::make_unique<RecordingShell>(),
               std::make_unique<ScriptedPaperForms>(), std::make_unique<FixedClock>()),
      tmp_(std::move(tmp))
{
    // A window whose tables name a control it lacks stops the test where it is built.
    qputenv("MQ_STRICT_NAMES", "1");
}

TestPlatform::~TestPlatform() = default;

} // namespace mq
