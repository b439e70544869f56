#pragma once
#include <QString>

namespace mq {

class Printer;

// The printable height of the printer's page in twips divided by 532.57, with two
// decimals ("13.52" for 7201 twips).
QString printableHeightCm(double printableTwips);
QString printableHeightCm(const Printer &printer);

} // namespace mq
