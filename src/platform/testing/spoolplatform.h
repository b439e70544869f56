#pragma once
#include "platform/qtprinter.h"
#include "scriptedprintsystem.h"
#include "testplatform.h"
#include <QDir>
#include <memory>

namespace mq {

// The test platform with the real printer layer, not forced to PDF, on a program
// folder that the test keeps (so that it outlives the platform's end). The print
// system is a scripted one (a printer is installed and answers as the test says)
// or, with Cups, the system's print service.
class SpoolPlatform : public Platform {
public:
    enum class System { Scripted, Cups };

    explicit SpoolPlatform(const QString &folder, System kind = System::Scripted)
        : SpoolPlatform(folder, kind == System::Scripted ? new ScriptedPrintSystem : nullptr)
    {
    }

    QtPrinter &realPrinter() { return static_cast<QtPrinter &>(printer()); }
    ScriptedPrintSystem &system() { return *system_; }
    ScriptedDialogs &scripted() { return static_cast<ScriptedDialogs &>(dialogs()); }
    QString outputFolder() const { return QDir(programFolder()).filePath(QStringLiteral("打印输出")); }
    QStringList savedPdfs() const { return QDir(outputFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name); }

private:
    SpoolPlatform(const QString &folder, ScriptedPrintSystem *system)
        : Platform(folder, printerOn(QDir(folder).filePath(QStringLiteral("打印输出")), system),
                   std::make_unique<ScriptedDialogs>(), std::make_unique<ScriptedModalRunner>(),
                   std::make_unique<RecordingShell>(), std::make_unique<ScriptedPaperForms>(),
                   std::make_unique<FixedClock>()),
          system_(system)
    {
    }

    static std::unique_ptr<Printer> printerOn(const QString &folder, ScriptedPrintSystem *system)
    {
        auto p = std::make_unique<QtPrinter>(folder, std::unique_ptr<PrintSystem>(system));
        p->setForcePdf(false); // the tests run with MQ_FORCE_PDF=1
        return p;
    }

    ScriptedPrintSystem *system_; // owned by the printer; null on the system's service
};

} // namespace mq
