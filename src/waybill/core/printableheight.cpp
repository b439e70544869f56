#include "waybill/core/printableheight.h"
#include "printing/printer.h"

namespace mq {

namespace {
// Twips per centimetre as the hint counts them (not 566.93).
constexpr double kTwipsPerCm = 532.57;
} // namespace

QString printableHeightCm(double printableTwips)
{
    return QString::number(printableTwips / kTwipsPerCm, 'f', 2);
}

QString printableHeightCm(const Printer &printer)
{
    return printableHeightCm(printer.scaleHeight());
}

} // namespace mq
