#pragma once
#include "printer.h"
#include <QString>
#include <memory>

class QPrinter;
class QPainter;
class QPageSize;

namespace mq {

// The real printer: the system's current printer through QPrinter/QPainter, or,
// when the system has no printer, one PDF file per logical job in outputFolder.
// On a system printer every completed page is sent at once (each page is a job of
// the print system). PDF pages have zero margins: the printable area is the whole
// page. The environment variable MQ_FORCE_PDF=1 forces PDF output.
class QtPrinter : public Printer {
public:
    explicit QtPrinter(QString outputFolder);
    ~QtPrinter() override;

    double scaleHeight() const override;
    QString deviceName() const override;

    bool toPdf() const;
    // Path of the PDF file of the open job or, after endDoc(), of the last one.
    QString lastPdfPath() const { return lastPdf_; }
    // Chooses a system printer by name; an empty name goes back to the default.
    void setSystemPrinterName(const QString &name);
    // Forces PDF output (tests, machines without a print system).
    void setForcePdf(bool on) { forcePdf_ = on; }
    QPrinter &qprinter();

protected:
    void beginJob() override;
    void beginPage() override;
    void drawText(double x, double y, const QFont &font, const QString &text) override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void finishJob() override;
    double defaultPageWidth() const override;
    double defaultPageHeight() const override;
    double lineHeight(const QFont &font) const override;
    bool jobEndsWithItsWindow() const override { return toPdf(); }

private:
    void configure(QPrinter &p) const;
    void startPainter();
    void endPainter();
    QString systemPrinterName() const;
    QPageSize nativePageSize() const;
    QString nextPdfPath();
    double deviceUnits(double twips) const;

    QString folder_;
    QString printerName_;
    bool forcePdf_ = false;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QString lastPdf_;
    int jobCounter_ = 0;
    bool jobToPdf_ = false;               // the open job writes a PDF file
    mutable bool customSizeApplied_ = false; // the QPrinter holds a size set by setPageSize
};

} // namespace mq
