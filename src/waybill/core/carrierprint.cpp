#include "waybill/core/carrierprint.h"
#include "app/paperformservice.h"
#include "platform/platform.h"
#include "printing/fontblock.h"
#include "printing/printer.h"
#include "ui/formwindow.h"
#include "waybill/core/insuredamount.h"
#include "waybill/core/printrunready.h"

namespace mq {

void nameItems(std::span<PlacedText> placed, const QStringList &names)
{
    for (std::size_t i = 0; i < placed.size(); ++i)
        if (const QString name = names.value(qsizetype(i)); !name.isEmpty())
            placed[i].name = name;
}

void CarrierPrint::printPage(std::span<const PrintField> table, const QStringList &names,
                             const std::optional<PageMovePlace> &place, const char *overallX, const char *overallY,
                             std::span<const FontBlock> blocks, const PagePolicy &page)
{
    Printer &p = window_.platform().printer();
    // The waybill prints whatever the service answers: on the printer's current
    // paper when the form could not be selected (the service has told the user).
    if (!page.paperForm.isEmpty())
        PaperFormService(window_.platform()).usePaperForm(page.paperForm, &window_);
    if (page.width > 0 && page.height > 0)
        p.setPageSize(page.width, page.height);
    // Every position is known before anything prints: a run with nothing to put on
    // the page, or with items off it, is told first and may print nothing.
    std::vector<PlacedText> placed = placeFields(window_, table, overallX, overallY, blocks);
    nameItems(placed, names);
    for (PlacedText &item : placed)
        if (amountBox_ && qstrcmp(item.box, amountBox_) == 0)
            item.text = insuredAmountPrinted(item.text);
    if (!printRunReady(window_, p, placed, kNothingToPrint, place))
        return;
    printPlaced(p, placed);
    if (page.newPage)
        p.newPage();
    if (page.endDoc)
        p.endDoc();
    window_.notePrinted();
}

} // namespace mq
