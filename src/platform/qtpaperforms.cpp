#include "qtpaperforms.h"
#include "printing/printer.h"
#include "profilefile.h"
#include "printing/textrules.h"
#include "printing/twips.h"
#include <QDir>
#include <QPageSize>
#include <cmath>

namespace mq {

namespace {

constexpr double kUmPerInch = 25400.0;

PaperForm formOf(const QPageSize &size)
{
    const QSizeF mm = size.size(QPageSize::Millimeter);
    return {size.name(), int(std::lround(mm.width() * 1000)), int(std::lround(mm.height() * 1000))};
}

// "widthUm,heightUm"
std::optional<PaperForm> parseForm(const QString &name, const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    bool okW = false, okH = false;
    const int w = trimBlanks(parts.at(0)).toInt(&okW);
    const int h = trimBlanks(parts.at(1)).toInt(&okH);
    if (!okW || !okH || w <= 0 || h <= 0)
        return std::nullopt;
    return PaperForm{name, w, h};
}

} // namespace

QtPaperForms::QtPaperForms(QString programFolder, std::function<PrinterStatus()> printerStatus)
    : folder_(std::move(programFolder)), status_(std::move(printerStatus))
{
}

QString QtPaperForms::formsFilePath() const
{
    return QDir(folder_).filePath(QStringLiteral("paperforms.ini"));
}

bool QtPaperForms::open(const QString &printerName)
{
    open_ = printerName == kPdfPrinter || (status_ && !printerName.isEmpty() && status_().name == printerName);
    printer_ = open_ ? printerName : QString();
    return open_;
}

void QtPaperForms::close()
{
    open_ = false;
    printer_.clear();
}

QList<PaperForm> QtPaperForms::deviceForms() const
{
    QList<PaperForm> out;
    if (printer_ == kPdfPrinter) {
        // The PDF output takes any size; it lists the common ones.
        static const QPageSize::PageSizeId common[] = {
            QPageSize::A3,     QPageSize::A4,     QPageSize::A5,      QPageSize::A6,
            QPageSize::B4,     QPageSize::B5,     QPageSize::Letter,  QPageSize::Legal,
            QPageSize::Executive, QPageSize::Tabloid, QPageSize::EnvelopeDL, QPageSize::EnvelopeC5,
        };
        for (QPageSize::PageSizeId id : common)
            out << formOf(QPageSize(id));
        return out;
    }
    if (status_) {
        const PrinterStatus s = status_();
        if (s.name == printer_)
            out = s.forms;
    }
    return out;
}

QList<PaperForm> QtPaperForms::userForms() const
{
    QList<PaperForm> out;
    ProfileFile file(formsFilePath());
    if (!file.load())
        return out;
    for (const auto &[name, size] : file.entries(printer_))
        if (const auto form = parseForm(name, size))
            out << *form;
    return out;
}

QList<PaperForm> QtPaperForms::forms()
{
    if (!open_)
        return {};
    return deviceForms() + userForms();
}

int QtPaperForms::addForm(const PaperForm &form)
{
    if (!open_)
        return kNotOpen;
    for (const PaperForm &f : forms()) {
        if (f.name.compare(form.name, Qt::CaseInsensitive) != 0)
            continue;
        if (f.widthUm == form.widthUm && f.heightUm == form.heightUm)
            return 0; // already there
        return kFileExists;
    }
    ProfileFile file(formsFilePath());
    if (!file.load())
        return kAccessDenied;
    file.setValue(printer_, form.name, QStringLiteral("%1,%2").arg(form.widthUm).arg(form.heightUm));
    return file.save() ? 0 : kAccessDenied;
}

bool QtPaperForms::selectForm(const QString &name, Printer &printer)
{
    if (!open_)
        return false;
    for (const PaperForm &f : forms()) {
        if (f.name != name)
            continue;
        printer.setPageSize(f.widthUm * kTwipsPerInch / kUmPerInch, f.heightUm * kTwipsPerInch / kUmPerInch);
        return true;
    }
    return false;
}

} // namespace mq
