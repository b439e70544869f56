#pragma once
// The pages the checks of a print run are tried on, and an item to place on them.
#include "printing/printfield.h"
#include "printing/testing/recordingprinter.h"
#include <QMarginsF>
#include <limits>

namespace mq::test {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

inline PlacedText item(const QString &text, double x, double y, double size = 10,
                       const QString &name = QStringLiteral("Text3"))
{
    return {"Text3", name, text, {x, y}, size, std::nullopt};
}

// A page of 2000 x 1000 twips. Without a font database (no GUI here) the printer
// measures a text as one line of size x 1.2 points high and size points a
// character wide: "AB" at 10 points covers 400 x 240 twips.
struct SmallPage {
    SmallPage() { printer.setPageSize(2000, 1000); }
    RecordingPrinter printer;
};

// A page of 4000 x 3000 twips on a printer that cannot print on 240 twips around it.
struct MarginPage {
    MarginPage()
    {
        printer.setPageSize(4000, 3000);
        printer.margins = QMarginsF(240, 240, 240, 240);
    }
    RecordingPrinter printer;
};

} // namespace mq::test
