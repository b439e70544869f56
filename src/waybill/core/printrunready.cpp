/*
 * Decides whether a page may go to the printer, asking the user when something on it would be
 * lost. The single-print check and the run check take the same path: turn away a page with nothing
 * to print, narrow lines in the caller's `placed`, then list what is still off the page and ask
 * about that list. The fitting has to come before the listing. A run must keep one RunQuestions
 * from first page to last, because the answer for the remaining pages lives in that object.
 */
#include "waybill/core/printrunready.h"
#include "platform/dialogs.h"
#include "printing/fitline.h"
#include "ui/formwindow.h"

namespace mq {

namespace {

// The items off the page, each named as the window names it; empty where all fit.
std::vector<PlacedText> namedOffPage(const FormWindow &window, const Printer &printer,
                                     std::span<const PlacedText> placed)
{
    std::vector<PlacedText> off = offPage(printer, placed);
    // The names go onto the returned copies, so the caller's `placed` keeps its own.
    for (PlacedText &t : off)
        t.name = window.printedName(t);
    return off;
}

} // namespace

bool printRunReady(FormWindow &window, const Printer &printer, std::span<PlacedText> placed, const QString &nothing,
                   const std::optional<PageMovePlace> &place)
{
    if (nothingToPrint(placed)) {
        window.message({nothing, QStringLiteral("信息提示"), MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok});
        return false;
    }
    // Done before the off-page test, so a line that can be narrowed raises no question. `placed`
    // stays narrowed even when the user then declines.
    fitIntoPrintable(printer, placed);
    const std::vector<PlacedText> off = namedOffPage(window, printer, placed);
    if (off.empty())
        return true;
    // `place` is tested before it is dereferenced, and `open` before the question that offers it,
    // since choosing that button calls it.
    if (!place || !place->open || !offPageSettingHelps(printer, off, placed, *place)) {
        // No setting the window could open lets these items print: no way there.
        enum { PrintAnyway, DontPrintHere };
        return window.choose({offPageMessage(printer, off, placed, place), QStringLiteral("打印"), MsgIcon::Exclamation,
                              OffPageQuestion::buttonsWithoutSetting(), DontPrintHere, DontPrintHere}) == PrintAnyway;
    }
    // The setting the advice names opens over this window; what is typed stays.
    enum { Print, OpenSetting, DontPrint };
    const QString text = offPageAccount(printer, off, placed, place) +
                         QStringLiteral("仍要打印吗？按“%1”就在这里打开%2，改好保存后回到这张单子再打印。")
                             .arg(OffPageQuestion::openButton(), place->where);
    const int chosen = window.choose(
        {text, QStringLiteral("打印"), MsgIcon::Exclamation, OffPageQuestion::buttons(), DontPrint, DontPrint});
    // Opening the setting still answers false: these positions were computed before the change, so
    // the user prints again from the form.
    if (chosen == OpenSetting)
        place->open();
    return chosen == Print;
}

const QStringList &RunQuestions::buttons()
{
    static const QStringList captions = {QStringLiteral("跳过这一个"), QStringLiteral("仍然打印"),
                                         QStringLiteral("以后都跳过"), QStringLiteral("以后都打印"),
                                         QStringLiteral("停止打印")};
    return captions;
}

RunPage RunQuestions::check(FormWindow &window, const Printer &printer, std::span<PlacedText> placed,
                            const std::optional<PageMovePlace> &place)
{
    if (nothingToPrint(placed))
        return RunPage::Nothing;
    fitIntoPrintable(printer, placed);
    const std::vector<PlacedText> off = namedOffPage(window, printer, placed);
    if (off.empty())
        return RunPage::Print;
    // Looked at after the two tests above, so a remembered skip still lets pages that fit print.
    if (forTheRest_)
        return *forTheRest_;
    // The values follow the caption order in buttons(), 0 for the first to 4 for the last; change
    // both together.
    enum { Skip, Print, SkipRest, PrintRest, Stop };
    const QString text = offPageAccount(printer, off, placed, place) +
                         QStringLiteral("跳过这一个、仍然打印，还是停止打印？“以后都跳过”和“以后都打印”对这次打印中"
                                        "后面超出范围的各个也这样处理，不再询问。");
    const int chosen = window.choose({text, QStringLiteral("打印"), MsgIcon::Exclamation, buttons(), Skip, Stop});
    switch (chosen) {
    case Print:
        return RunPage::Print;
    case SkipRest:
        forTheRest_ = RunPage::Skip;
        return RunPage::Skip;
    case PrintRest:
        forTheRest_ = RunPage::Print;
        return RunPage::Print;
    case Skip:
        return RunPage::Skip;
    // Stop and any unlisted answer end the run.
    default:
        return RunPage::Stop;
    }
}

} // namespace mq
