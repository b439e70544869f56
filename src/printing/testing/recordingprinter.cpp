#include "printing/testing/recordingprinter.h"
#include <QThread>

namespace mq {

PrintRecord RecordingPrinter::record(PrintRecord::Kind kind) const
{
    PrintRecord r;
    r.kind = kind;
    r.job = job_;
    r.page = page_;
    r.title = jobTitle();
    return r;
}

void RecordingPrinter::beginJob()
{
    ++job_;
    page_ = 1;
    records << record(PrintRecord::JobStart) << record(PrintRecord::PageStart);
}

void RecordingPrinter::beginPage()
{
    ++page_;
    records << record(PrintRecord::PageStart);
}

double RecordingPrinter::textWidth(const QFont &font, const QString &text) const
{
    if (microsecondsPerText > 0)
        QThread::usleep(static_cast<unsigned long>(microsecondsPerText));
    return Printer::textWidth(font, text);
}

void RecordingPrinter::drawText(double x, double y, const QFont &, const QString &text)
{
    if (microsecondsPerText > 0)
        QThread::usleep(static_cast<unsigned long>(microsecondsPerText));
    PrintRecord r = record(PrintRecord::Text);
    r.x = x;
    r.y = y;
    r.fontName = fontName();
    r.fontSize = fontSize();
    r.bold = fontBold();
    r.stretch = fontStretch();
    r.text = text;
    records << r;
}

void RecordingPrinter::drawLine(double x1, double y1, double x2, double y2)
{
    PrintRecord r = record(PrintRecord::Line);
    r.x = x1;
    r.y = y1;
    r.x2 = x2;
    r.y2 = y2;
    records << r;
}

void RecordingPrinter::finishJob()
{
    records << record(PrintRecord::JobEnd);
    page_ = 0;
    if (losesJobs) {
        noteJobLost();
        notify(QStringLiteral("打印内容不能写入文件。"));
    }
}

Printer::HandOver RecordingPrinter::awaitHandOver(const HandOverWait &wait)
{
    ++handOversAwaited;
    if (!handOverFailure.isEmpty())
        return {false, handOverFailure};
    return Printer::awaitHandOver(wait);
}

void RecordingPrinter::pageSetupChanged()
{
    PrintRecord r = record(PrintRecord::PageSetup);
    r.x = width();
    r.y = height();
    r.text = QString::number(int(orientation()));
    records << r;
}

QList<PrintRecord> RecordingPrinter::texts() const
{
    QList<PrintRecord> out;
    for (const PrintRecord &r : records)
        if (r.kind == PrintRecord::Text)
            out << r;
    return out;
}

const PrintRecord *RecordingPrinter::findText(const QString &text) const
{
    for (const PrintRecord &r : records)
        if (r.kind == PrintRecord::Text && r.text == text)
            return &r;
    return nullptr;
}

int RecordingPrinter::jobCount() const
{
    int n = 0;
    for (const PrintRecord &r : records)
        if (r.kind == PrintRecord::JobStart)
            ++n;
    return n;
}

} // namespace mq
