#pragma once
#include "printing/printer.h"
#include <QList>
#include <QString>

namespace mq {

// One call a RecordingPrinter recorded.
struct PrintRecord {
    enum Kind { Text, Line, JobStart, PageStart, JobEnd, PageSetup };
    Kind kind = Text;
    double x = 0, y = 0, x2 = 0, y2 = 0; // twips
    QString fontName;
    double fontSize = 0;
    bool bold = false;
    int stretch = 100; // percent of the normal width
    QString text;
    int job = 0;  // 1-based
    int page = 0; // 1-based within its job
    QString title; // the job title handed down when it was recorded
};

// Records a JobStart (with page 1) and a PageStart for every page, a PageSetup
// (x = page width, y = page height in twips, text "1" portrait or "2" landscape)
// whenever the page size or orientation changes, each Text with the position, the
// requested font name, size, bold and stretch, each Line, and a JobEnd. A test printer
// that needs no widgets.
class RecordingPrinter : public Printer {
public:
    double scaleHeight() const override { return printableHeight; }
    QString deviceName() const override { return name; }

    QList<PrintRecord> records;
    QString name = QStringLiteral("Test Printer");
    double printableHeight = 15840;
    double pageWidthDefault = 11906, pageHeightDefault = 16838;
    // The border the printer cannot print on (twips); the printable area is the
    // page less it.
    QMarginsF margins;
    QSizeF printableSize() const override
    {
        return {width() - margins.left() - margins.right(), height() - margins.top() - margins.bottom()};
    }
    QMarginsF unprintableMargins() const override { return margins; }
    // Every job's output is lost at its end, as on a full disk (the notice says so).
    bool losesJobs = false;
    // Not empty: the print system does not take any job (a print server stopped,
    // refusing or not answering), and awaitHandOver() gives this as the failure.
    QString handOverFailure;
    // How long each text takes to draw or to measure, in microseconds: a slow
    // printer, so that a run lasts long enough to be watched and stopped.
    int microsecondsPerText = 0;
    double textWidth(const QFont &font, const QString &text) const override;
    // How often awaitHandOver() was asked.
    int handOversAwaited = 0;
    HandOver awaitHandOver(const HandOverWait &wait = {}) override;

    QList<PrintRecord> texts() const;          // only the Text records
    const PrintRecord *findText(const QString &text) const;
    int jobCount() const;
    void clear() { records.clear(); }

protected:
    void beginJob() override;
    void beginPage() override;
    void drawText(double x, double y, const QFont &font, const QString &text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void finishJob() override;
    void pageSetupChanged() override;
    double defaultPageWidth() const override { return pageWidthDefault; }
    double defaultPageHeight() const override { return pageHeightDefault; }

private:
    PrintRecord record(PrintRecord::Kind kind) const;
    int job_ = 0, page_ = 0;
};

} // namespace mq
