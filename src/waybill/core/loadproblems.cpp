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
    if (!openProblems_.contains(problem))
        openProblems_ << problem;
}

void LoadProblems::noteUnusable(const StoredValueReport &report)
{
    unusable_.source = report.source;
    unusable_.keyPlace = report.keyPlace;
    unusable_.path = report.path;
    unusable_.editPlace = report.editPlace;
    if (!toldUnusableFile_ && !report.unusableFile.isEmpty())
        unusable_.unusableFile = report.unusableFile;
    for (const UnusableValue &v : report.values)
        if (!unusable_.values.contains(v) && !toldValues_.contains(v))
            unusable_.values << v;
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
    if (!openProblems_.isEmpty())
        window_.message({std::exchange(openProblems_, {}).join(QLatin1Char('\n')), window_.windowTitle(),
                         MsgIcon::Exclamation, MsgButtons::Ok, MsgResult::Ok});
    if (unusable_.isEmpty())
        return;
    const StoredValueReport report = std::exchange(unusable_, {});
    toldValues_ += report.values;
    toldUnusableFile_ = toldUnusableFile_ || !report.unusableFile.isEmpty();
    window_.message(storedValueMessage(report, window_.windowTitle()));
}

} // namespace mq
