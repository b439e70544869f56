/*
 * Problems met while a window loads are gathered here and shown as message boxes later. Notes pile
 * up in two pending lists, and tell() empties both, the open problems joined into one message and
 * the stored-value reports one by one. What has been shown of a source moves to told_, which
 * noteUnusable() consults so that a repeated read adds nothing new. tellAtActivation() first turns
 * the failed reads of the watched views into open problems, so they join the same message.
 */
#include "waybill/core/loadproblems.h"
#include "platform/dialogs.h"
#include "records/view.h"
#include "ui/formwindow.h"
#include <utility>

namespace mq {

void LoadProblems::watchReads(View &view)
{
    readViews_ << &view;
}

void LoadProblems::noteOpenProblem(const QString &problem)
{
    // Compared with the pending problems alone: once told, the same text can be noted and told
    // again.
    if (!openProblems_.contains(problem))
        openProblems_ << problem;
}

StoredValueReport *LoadProblems::ofSource(QList<StoredValueReport> &reports, const StoredValueReport &report)
{
    for (StoredValueReport &r : reports)
        if (r.source == report.source && r.path == report.path)
            return &r;
    return nullptr;
}

void LoadProblems::noteUnusable(const StoredValueReport &report)
{
    const StoredValueReport *told = ofSource(told_, report);
    StoredValueReport *pending = ofSource(unusable_, report);
    if (!pending) {
        StoredValueReport fresh = report;
        // Emptied so that the file and each value enter through the checks below; a report already
        // told in full stays empty, and tell() passes over it.
        fresh.unusableFile.clear();
        fresh.values.clear();
        unusable_ << fresh;
        pending = &unusable_.last();
    }
    pending->keyPlace = report.keyPlace;
    pending->editPlace = report.editPlace;
    pending->todo = report.todo;
    if ((!told || told->unusableFile.isEmpty()) && !report.unusableFile.isEmpty())
        pending->unusableFile = report.unusableFile;
    for (const UnusableValue &v : report.values)
        if (!pending->values.contains(v) && !(told && told->values.contains(v)))
            pending->values << v;
}

void LoadProblems::tellAtActivation()
{
    for (View *view : std::as_const(readViews_))
        if (const QString failure = view->takeReadFailure(); !failure.isEmpty())
            noteOpenProblem(failure);
    tell();
}

void LoadProblems::tell()
{
    // The list is emptied before the box opens, so a problem noted meanwhile waits for the next
    // call.
    if (!openProblems_.isEmpty())
        window_.message({std::exchange(openProblems_, {}).join(QLatin1Char('\n')), window_.windowTitle(),
                         MsgIcon::Exclamation, MsgButtons::Ok, MsgResult::Ok});
    for (const StoredValueReport &report : std::exchange(unusable_, {})) {
        if (report.isEmpty())
            continue;
        StoredValueReport *told = ofSource(told_, report);
        if (!told) {
            told_ << report;
        } else {
            told->values += report.values;
            if (!report.unusableFile.isEmpty())
                told->unusableFile = report.unusableFile;
        }
        window_.message(storedValueMessage(report, window_.windowTitle()));
    }
}

} // namespace mq
