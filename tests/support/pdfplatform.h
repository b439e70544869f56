/*
 * Assembles a platform whose printer writes PDF files to `out` in a temporary folder, while
 * dialogs, modal windows, shell, paper forms and clock are scripted, recording or fixed test
 * classes.
 */
#pragma once
#include "platform/qtprinter.h"
#include "platform/testing/testplatform.h"
#include <QTemporaryDir>
#include <memory>

namespace mq::test {

// The test platform with the real printer layer, forced to write PDF files, on a
// fresh temporary program folder.
class PdfPlatform : public Platform {
public:
    PdfPlatform() : PdfPlatform(std::make_unique<QTemporaryDir>()) {}

    QtPrinter &pdfPrinter() { return static_cast<QtPrinter &>(printer()); }
    ScriptedDialogs &scripted() { return static_cast<ScriptedDialogs &>(dialogs()); }

private:
    // The base class is built before `dir_`, so its arguments read the folder through the
    // parameter `dir`, which is moved into the member only afterwards. The public constructor
    // exists to create that folder first.
    explicit PdfPlatform(std::unique_ptr<QTemporaryDir> dir)
        : Platform(dir->path(), pdfPrinterIn(dir->filePath(QStringLiteral("out"))), std::make_unique<ScriptedDialogs>(),
                   std::make_unique<ScriptedModalRunner>(), std::make_unique<RecordingShell>(),
                   std::make_unique<ScriptedPaperForms>(), std::make_unique<FixedClock>()),
          dir_(std::move(dir))
    {
    }

    static std::unique_ptr<Printer> pdfPrinterIn(const QString &folder)
    {
        auto p = std::make_unique<QtPrinter>(folder);
        p->setForcePdf(true);
        return p;
    }

    std::unique_ptr<QTemporaryDir> dir_;
};

} // namespace mq::test
