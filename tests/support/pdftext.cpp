/*
 * Runs pdftotext on a PDF and turns its bounding-box output into a list of pages and a list of
 * words. Page and word tags are matched in one pass in document order, so the pages read so far
 * tell which page a word is on. When the tool fails, only `error` is filled in.
 */
#include "support/pdftext.h"
#include <QProcess>
#include <QRegularExpression>

namespace mq::test {

// The first exact match in list order wins, so a repeated word gives its earliest box. The pointer
// leads into `words` and is good only while that list lives unchanged.
const PdfWord *PdfText::find(const QString &text) const
{
    for (const PdfWord &w : words)
        if (w.text == text)
            return &w;
    return nullptr;
}

// Words come back NFKC-normalised: the CJK faces share some glyphs with the Kangxi
// radicals (文 and U+2F42), and the text layer may name the radical.
PdfText readPdfWords(const QString &pdfPath)
{
    PdfText out;
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
        out.error = QStringLiteral("pdftotext failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return out;
    }
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression pageRe(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression wordRe(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    static const QRegularExpression anyRe(QStringLiteral(R"re(<page [^>]*>|<word [^>]*>[^<]*</word>)re"));
    auto it = anyRe.globalMatch(html);
    while (it.hasNext()) {
        const QString tag = it.next().captured(0);
        if (auto m = pageRe.match(tag); m.hasMatch()) {
            out.pages.append({m.captured(1).toDouble(), m.captured(2).toDouble()});
        } else if (auto w = wordRe.match(tag); w.hasMatch()) {
            // The page's own tag has been appended by now, so words of the first page find size()
            // at 1 and get page 1.
            out.words.append({static_cast<int>(out.pages.size()), w.captured(1).toDouble(), w.captured(2).toDouble(),
                              w.captured(3).toDouble(), w.captured(4).toDouble(),
                              w.captured(5).normalized(QString::NormalizationForm_KC)});
        }
    }
    return out;
}

} // namespace mq::test
