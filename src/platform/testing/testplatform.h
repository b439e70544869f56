#pragma once
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/modalrunner.h"
#include "platform/paperforms.h"
#include "platform/platform.h"
#include "printing/printer.h"
#include "printing/testing/recordingprinter.h"
#include "platform/shell.h"
#include <QList>
#include <functional>
#include <optional>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>

class QDialog;

namespace mq {

// ---- dialogs answered from a script ----
struct ShownMessage {
    Message message;
    MsgResult answer;
};
struct ShownChoice {
    Choice choice;
    int answer;
};

class ScriptedDialogs : public Dialogs {
public:
    MsgResult message(QWidget *parent, const Message &m) override;
    int choose(QWidget *parent, const Choice &c) override;
    QString openFileName(QWidget *parent, const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &filter) override;
    bool printDialog(QWidget *parent, Printer &printer) override;

    // Answers the messages it knows (no answer: not known) before those in order.
    std::function<std::optional<MsgResult>(const Message &)> known;
    // Answers in order; with none left a box answers its default button.
    std::deque<MsgResult> answers;
    // Answers the questions of choose() it knows (no answer: not known), by the
    // caption of the button, before those in order.
    std::function<std::optional<QString>(const Choice &)> knownChoice;
    // Answers to choose() in order, by the caption of the button; with none left
    // a box answers its default button.
    std::deque<QString> choiceAnswers;
    QList<ShownChoice> choices;
    std::deque<QString> fileAnswers; // empty text = cancelled
    bool printDialogAnswer = true;

    QList<ShownMessage> shown;
    QStringList told; // the text of every message and question, in the order shown
    // The last text told that contains `part`; empty: none.
    QString lastTold(const QString &part) const
    {
        for (auto it = told.crbegin(); it != told.crend(); ++it)
            if (it->contains(part))
                return *it;
        return {};
    }
    QStringList fileFilters;
    int printDialogs = 0;
    const ShownMessage *last() const { return shown.isEmpty() ? nullptr : &shown.last(); }
};

// ---- modal runner that runs scripted actions on the child ----
class ScriptedModalRunner : public ModalRunner {
public:
    using Action = std::function<void(QDialog *)>;
    int runModal(QDialog *window) override;
    // Actions in order, one per modal child; with none left the child is shown and closed.
    std::deque<Action> actions;
    QStringList opened; // objectNames of the windows run
};

// ---- shell that records ----
class RecordingShell : public Shell {
public:
    bool openWebAddress(const QString &address) override;
    bool startCalculator(const QStringList &candidates) override;
    QStringList addresses;
    int calculators = 0;
    bool calculatorInstalled = true; // false: none of the candidates is installed
};

// ---- paper forms from a script ----
class ScriptedPaperForms : public PaperFormBackend {
public:
    bool open(const QString &printerName) override;
    void close() override
    {
        isOpen = false;
        ++closeCount;
    }
    QList<PaperForm> forms() override { return formList; }
    int addForm(const PaperForm &form) override;
    bool selectForm(const QString &name, Printer &printer) override;

    QList<PaperForm> formList;
    bool openFails = false;
    int addError = 0; // 0: adding succeeds
    bool isOpen = false;
    QStringList openedPrinters;
    QList<PaperForm> added;
    QStringList selected;
    int closeCount = 0;
};

class FixedClock : public Clock {
public:
    QDateTime now() const override { return time; }
    QDateTime time = QDateTime(QDate(2015, 12, 6), QTime(14, 3, 25));
};

// The test platform on a fresh temporary program folder.
class TestPlatform : public Platform {
public:
    TestPlatform();
    explicit TestPlatform(const QString &folder);
    ~TestPlatform() override;

    RecordingPrinter &recorder() { return static_cast<RecordingPrinter &>(printer()); }
    ScriptedDialogs &scripted() { return static_cast<ScriptedDialogs &>(dialogs()); }
    ScriptedModalRunner &modalScript() { return static_cast<ScriptedModalRunner &>(modal()); }
    RecordingShell &recordedShell() { return static_cast<RecordingShell &>(shell()); }
    ScriptedPaperForms &forms() { return static_cast<ScriptedPaperForms &>(paperForms()); }
    FixedClock &fixedClock() { return const_cast<FixedClock &>(static_cast<const FixedClock &>(clock())); }

private:
    TestPlatform(std::unique_ptr<QTemporaryDir> tmp, const QString &folder);
    std::unique_ptr<QTemporaryDir> tmp_;
};

} // namespace mq
