#include "labelfixture.h"
#include "labels/fittedlineview.h"
#include "printing/fontalias.h"
#include "support/pdfplatform.h"
#include "support/pdftext.h"
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QMap>
#include <algorithm>
#include <optional>

using namespace mq;
using namespace mq::test;

namespace {

using labelsheet::Line;

const QString kLatinAddress = QStringLiteral(
    "Room 1203, Building 7, Science and Technology Park South, Nanshan District, Shenzhen, Guangdong");

// A line too wide for its label is drawn smaller down to this size before it wraps.
constexpr double kShrinkFloor = 6;

// How far pdftotext may put a word's left edge from where the printer was told to
// draw it.
constexpr double kLeftTolerance = 3;

// Characters that pdftotext does not read back from the PDF in every face (digits
// among Latin words, characters outside the BMP): they are drawn, so the ink shows
// them, but a word read back may leave them out.
bool unreadable(QChar c)
{
    return c.isDigit() || c.isSurrogate();
}

// Page 1 of a PDF as a grey image at 288 dpi: a pixel is 5 twips.
constexpr double kTwipsPerPixel = 5;
QImage firstPage(const QString &pdf)
{
    QTemporaryDir dir;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("288"), QStringLiteral("-gray"),
                                         QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                         QStringLiteral("1"), pdf, dir.filePath(QStringLiteral("page"))});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    const QStringList files = QDir(dir.path()).entryList({QStringLiteral("page*.pgm")});
    return files.isEmpty() ? QImage() : QImage(dir.filePath(files.first()));
}

// The right edge, in twips, of the ink in a band of the page (twips), or -1 where
// the band holds none.
double inkRightEdge(const QImage &page, double left, double top, double right, double bottom)
{
    const int x0 = int(left / kTwipsPerPixel), x1 = int(right / kTwipsPerPixel);
    const int y0 = int(top / kTwipsPerPixel), y1 = int(bottom / kTwipsPerPixel);
    for (int x = std::min(x1, page.width() - 1); x >= std::max(x0, 0); --x)
        for (int y = std::max(y0, 0); y < std::min(y1, page.height()); ++y)
            if (qGray(page.pixel(x, y)) < 160)
                return (x + 1) * kTwipsPerPixel;
    return -1;
}

QString joined(const QList<PrintRecord> &pieces)
{
    QString s;
    for (const PrintRecord &r : pieces)
        s += r.text;
    return s;
}

// A text as pdftotext gives it back: its words, without the blanks between them.
QString withoutBlanks(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// The customer field a label line shows.
const char *fieldOf(Line line)
{
    const char *const fields[] = {nullptr, "dzh", "gsmc", "lxr"};
    return fields[int(line)];
}

} // namespace

// Label lines wider than their label, printed through the recording printer: drawn
// smaller down to 6 points, then wrapped at 6 points into the room before the
// label's next line; every character printed. Printed again through the real
// printer layer to a PDF and read back: nothing past the label's right or lower
// edge.
class TestLabelFit : public WindowTest {
    Q_OBJECT

public:
    TestLabelFit() : WindowTest(noRecords) {}

    // What the test seeded and chose, so that the same sheet can be printed again
    // through the real printer layer.
    struct Sheet {
        int customers = 0;
        int label = 0;
        Line line = Line::Address;
        QString text;
        QString size; // empty: the window's own
        QString face; // empty: the window's own
    } sheet;

    // `customers` numbered customers, customer `label` with `text` as its `line`;
    // the window open on them with the size `size` and the face `face` chosen
    // (empty: as the window opens).
    void openSheet(int customers, int label, Line line, const QString &text, const QString &size = {},
                   const QString &face = {})
    {
        sheet = {customers, label, line, text, size, face};
        seedSheet(folder(), customers);
        setLabelCustomerField(folder(), label, fieldOf(line), text);
        open("bqdy");
        if (!size.isEmpty())
            combo("Combo1")->setCurrentText(size);
        if (!face.isEmpty())
            combo("Combo2")->setCurrentText(face);
    }

    // A sheet of 30 customers, customer `label` with `text` as its `line`; the window
    // open on it with the size `size` chosen.
    void openWithLine(int label, Line line, const QString &text, const QString &size)
    {
        openSheet(30, label, line, text, size);
    }

    // The sheet printed by `button` through the real printer layer to a PDF, read
    // back with pdftotext, and its first page rendered.
    struct OnPdf {
        PdfText text;
        QImage page;
    };
    OnPdf printedToPdf(const QString &button)
    {
        PdfPlatform pdf;
        seedSheet(pdf.programFolder(), sheet.customers);
        setLabelCustomerField(pdf.programFolder(), sheet.label, fieldOf(sheet.line), sheet.text);
        {
            const std::unique_ptr<FormWindow> window = openWindow(pdf, "bqdy");
            if (!window)
                return {{.error = QStringLiteral("no label window")}, {}};
            for (const auto &[name, choice] : {std::pair{"Combo1", sheet.size}, std::pair{"Combo2", sheet.face}})
                if (!choice.isEmpty())
                    qobject_cast<QComboBox *>(window->control(QString::fromLatin1(name)))->setCurrentText(choice);
            click(*window, button);
            window->close();
        }
        if (pdf.printer().jobOpen())
            pdf.printer().endDoc();
        const QString path = pdf.pdfPrinter().lastPdfPath();
        OnPdf out;
        if (path.isEmpty())
            out.text.error = QStringLiteral("no PDF written");
        else
            out = {readPdfWords(path), firstPage(path)};
        Database::closeAll();
        return out;
    }

    // The printed pieces of one line of a label on the first page: the records at
    // the line's x, from its y down to the end of its room.
    QList<PrintRecord> piecesOf(int label, Line line)
    {
        const labelsheet::Point at = labelsheet::linePosition(label, line);
        const labelsheet::Room room = labelsheet::roomOf(label, line);
        QList<PrintRecord> out;
        for (const PrintRecord &r : printer().texts())
            if (r.page == 1 && r.x == at.x && r.y >= at.y && r.y < at.y + room.height)
                out << r;
        return out;
    }

    // The sheet printed again through the real printer layer to a PDF (without cut
    // lines, so that only text is inked beside the labels): there the line shows as
    // the recorded pieces, each where it was recorded and nothing more; every piece
    // ends left of its label's right edge (and the sheet's) less the gap the text
    // keeps from it, by the words read back and by the ink; wrapped lines and lines
    // at the label's lower edge stay above the label's next line or its lower edge.
    void expectWithinLabel(const QList<PrintRecord> &pieces, bool wrapped)
    {
        QVERIFY(!pieces.isEmpty());
        const OnPdf pdf = printedToPdf(QStringLiteral("Command5"));
        const PdfText &t = pdf.text;
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QVERIFY(!t.pages.isEmpty());
        QVERIFY(!pdf.page.isNull());
        const int label = sheet.label;
        const Line line = sheet.line;
        const labelsheet::Point at = labelsheet::linePosition(label, line);
        const labelsheet::Room room = labelsheet::roomOf(label, line);
        const double pageRight = t.pages.first().width * 20;
        const double right = std::min(labelsheet::rightEdgeOf(label), pageRight) - labelsheet::kTextGap;
        // Where the next label of the row begins: a word from there on is its own.
        const double nextLabel = labelsheet::columnOf(label) < labelsheet::kColumns
                                     ? labelsheet::linePosition(label + 1, line).x - kLeftTolerance
                                     : pageRight;
        const double bottom = at.y + room.height;

        // The words of the PDF on the label, each given to the line it starts nearest
        // to: a recorded piece of this line, or another line of the label.
        QList<double> otherLines;
        for (Line l : labelsheet::kLines)
            if (l != line)
                otherLines << labelsheet::linePosition(label, l).y;
        const double labelTop = labelsheet::linePosition(label, Line::PostCode).y - 100;
        const double labelBottom =
            labelsheet::linePosition(label, Line::Contact).y + labelsheet::roomOf(label, Line::Contact).height;
        QList<QList<PdfWord>> onPieces(pieces.size());
        for (const PdfWord &word : t.words) {
            if (word.page != 1 || word.xTwips() < at.x - kLeftTolerance || word.xTwips() >= nextLabel ||
                word.yTwips() < labelTop || word.yTwips() >= labelBottom)
                continue;
            qsizetype nearest = -1;
            double distance = 1e9;
            for (qsizetype i = 0; i < pieces.size(); ++i) {
                if (qAbs(word.yTwips() - pieces[i].y) < distance) {
                    distance = qAbs(word.yTwips() - pieces[i].y);
                    nearest = i;
                }
            }
            for (double y : otherLines) {
                if (qAbs(word.yTwips() - y) < distance) {
                    distance = qAbs(word.yTwips() - y);
                    nearest = -1;
                }
            }
            if (nearest >= 0)
                onPieces[nearest] << word;
        }

        for (qsizetype i = 0; i < pieces.size(); ++i) {
            const PrintRecord &r = pieces[i];
            QList<PdfWord> piece = onPieces[i];
            std::sort(piece.begin(), piece.end(), [](const PdfWord &a, const PdfWord &b) { return a.xMin < b.xMin; });
            QVERIFY2(!piece.isEmpty(), qPrintable(r.text + " is not on the PDF"));

            // The words read back, in order, are the piece's text; what lies between
            // them is only what the text layer does not give back.
            const QString expected = withoutBlanks(r.text);
            qsizetype from = 0;
            for (const PdfWord &word : piece) {
                const qsizetype found = expected.indexOf(word.text, from);
                QVERIFY2(found >= 0, qPrintable(QString("%1 on the PDF, not in %2").arg(word.text, r.text)));
                for (qsizetype k = from; k < found; ++k)
                    QVERIFY2(unreadable(expected[k]), qPrintable(QString("%1 lacks %2").arg(word.text, expected[k])));
                from = found + word.text.size();
            }
            for (qsizetype k = from; k < expected.size(); ++k)
                QVERIFY2(unreadable(expected[k]),
                         qPrintable(QString("%1 ends before %2").arg(r.text, expected.mid(k))));
            if (expected.startsWith(piece.first().text))
                QVERIFY2(qAbs(piece.first().xTwips() - r.x) <= kLeftTolerance,
                         qPrintable(QString("%1 starts at %2, not %3")
                                        .arg(r.text)
                                        .arg(piece.first().xTwips())
                                        .arg(r.x)));

            const double end = piece.last().xMax * 20;
            QVERIFY2(end <= right, qPrintable(QString("%1 ends at %2, past %3").arg(r.text).arg(end).arg(right)));
            if (wrapped || room.lowerEdge) {
                double lowest = 0;
                for (const PdfWord &word : piece)
                    lowest = std::max(lowest, word.yMax * 20);
                QVERIFY2(lowest <= bottom + 1,
                         qPrintable(QString("%1 reaches %2, below %3").arg(r.text).arg(lowest).arg(bottom)));
            }
        }
        // No ink in the line's room between the gap the text keeps and the label's edge.
        const double edge = std::min(labelsheet::rightEdgeOf(label), pageRight);
        const double ink = inkRightEdge(pdf.page, right + kTwipsPerPixel, at.y, edge, bottom);
        QVERIFY2(ink < 0, qPrintable(QString("ink up to %1 right of %2").arg(ink).arg(right)));
        QVERIFY2(inkRightEdge(pdf.page, at.x, at.y, right, bottom) > at.x, "no ink for the line");
    }

    // A short line of a label printed at the size chosen where one line of that
    // size fits the height of its band, else smaller and within the band.
    void expectChosenSizeWhereItFits(int label, Line line, double chosen)
    {
        const QList<PrintRecord> pieces = piecesOf(label, line);
        QCOMPARE(pieces.size(), 1);
        const PrintRecord &r = pieces.first();
        const double height = labelsheet::roomOf(label, line).height;
        if (printer().lineHeight(Printer::fontFor(r.fontName, chosen, r.bold)) <= height) {
            QCOMPARE(r.fontSize, chosen);
        } else {
            QVERIFY2(r.fontSize < chosen, qPrintable(QString::number(r.fontSize)));
            QVERIFY(printer().lineHeight(Printer::fontFor(r.fontName, r.fontSize, r.bold)) <= height);
        }
    }

    // The band of a label's line that a printed text starts in: the text stands at
    // the line's x, from the line's y down to the label's next line (or its lower
    // edge); nullopt where it starts in none.
    struct Band {
        int label;
        Line line;
        QRectF box; // from the line's position to the label's right edge (and the sheet's) less the gap
    };
    static std::optional<Band> bandOf(const PrintRecord &r)
    {
        for (int k = 1; k <= labelsheet::kLabels; ++k)
            for (Line l : labelsheet::kLines) {
                const labelsheet::Point at = labelsheet::linePosition(k, l);
                const labelsheet::Room room = labelsheet::roomOf(k, l);
                if (r.x == at.x && r.y >= at.y && r.y < at.y + room.height) {
                    const double right =
                        std::min(labelsheet::rightEdgeOf(k), labelsheet::a4WidthTwips()) - labelsheet::kTextGap;
                    return Band{k, l, QRectF(QPointF(at.x, at.y), QPointF(right, at.y + room.height))};
                }
            }
        return std::nullopt;
    }

    // Where a printed text lies on paper: its advance across (without the blanks
    // at its end) and one line down, as the printer measures it.
    QRectF boxOf(const PrintRecord &r)
    {
        const QFont font = Printer::fontFor(r.fontName, r.fontSize, r.bold);
        QString text = r.text;
        while (!text.isEmpty() && text.back().isSpace())
            text.chop(1);
        return {r.x, r.y, printer().textWidth(font, text), printer().lineHeight(font)};
    }

    // The shown messages that say texts were cut.
    qsizetype cutNotes() const
    {
        return std::count_if(p->scripted().shown.cbegin(), p->scripted().shown.cend(), [](const ShownMessage &m) {
            return m.message.text.contains(QStringLiteral("已截断，末尾以“…”表示"));
        });
    }

private slots:
    // The preview shows each line as the print puts it on paper: in the print's
    // face at the same fitted size, wrapped into the same lines, from the start of
    // the text; the box keeps the whole text.
    void previewShowsTheLinesAsPrinted_data()
    {
        QTest::addColumn<int>("label");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("face");
        QTest::addColumn<bool>("fitted"); // smaller or wrapped, not as chosen
        const int address = int(Line::Address), company = int(Line::Company), contact = int(Line::Contact);
        QTest::newRow("52-character address, column 1") << 1 << address << longAddress() << "10" << "宋体" << true;
        QTest::newRow("52-character address, column 3") << 3 << address << longAddress() << "10" << "宋体" << true;
        QTest::newRow("52-character address at 18 points") << 5 << address << longAddress() << "18" << "黑体" << true;
        QTest::newRow("long company: smaller") << 2 << company << longCompany() << "10" << "宋体" << true;
        QTest::newRow("latin address: wrapped between words") << 7 << address << kLatinAddress << "12" << "宋体" << true;
        QTest::newRow("short contact: as chosen") << 4 << contact << "王先生" << "10" << "宋体" << false;
    }
    void previewShowsTheLinesAsPrinted()
    {
        QFETCH(int, label);
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(QString, size);
        QFETCH(QString, face);
        QFETCH(bool, fitted);
        openWithLine(label, Line(line), text, size);
        combo("Combo2")->setCurrentText(face);
        click(*w, "Command4");
        QCOMPARE(p->scripted().last()->message.text, QString("预览结束，按确定后退出"));
        QVERIFY(p->recorder().records.isEmpty());
        const QString cell = labelsheet::cellBox(label, Line(line));
        const FittedLineView *view = FittedLineView::find(w->box(cell));
        QVERIFY(view);
        QVERIFY(!view->isHidden());
        const QStringList shown = view->lines();
        const double points = view->points();
        QCOMPARE(view->font().family(), resolveFontFamily(face));
        QCOMPARE(w->text(cell), text);
        QCOMPARE(w->box(cell)->cursorPosition(), 0);

        // What the print of the same customers puts on paper.
        click(*w, "Command5");
        const QList<PrintRecord> pieces = piecesOf(label, Line(line));
        QStringList printed;
        for (const PrintRecord &r : pieces) {
            printed << r.text;
            QCOMPARE(r.fontSize, points);
            QCOMPARE(r.fontName, face);
        }
        QCOMPARE(shown, printed);
        QCOMPARE(shown.size() > 1 || points < size.toDouble(), fitted);
        QCOMPARE(shown.join(QString()), text);
    }

    void longLinesStayOnTheirLabel_data()
    {
        QTest::addColumn<int>("label");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("wraps");
        const int address = int(Line::Address), company = int(Line::Company), contact = int(Line::Contact);
        QTest::newRow("52-character address, column 1") << 1 << address << longAddress() << "10" << true;
        QTest::newRow("52-character address, column 2") << 5 << address << longAddress() << "10" << true;
        QTest::newRow("52-character address, column 3") << 3 << address << longAddress() << "10" << true;
        QTest::newRow("52-character address at 18 points") << 2 << address << longAddress() << "18" << true;
        QTest::newRow("long company, column 1: smaller") << 1 << company << longCompany() << "10" << false;
        QTest::newRow("long company, last label: smaller") << 30 << company << longCompany() << "10" << false;
        QTest::newRow("long company as contact, last row: wrapped") << 28 << contact << longCompany() << "10" << true;
        QTest::newRow("company a little too wide") << 4 << company << longCompany().left(20) << "10" << false;
        QTest::newRow("latin address") << 7 << address << kLatinAddress << "10" << true;
        QTest::newRow("short contact at 18 points: lower for the lower edge") << 29 << contact << "王先生" << "18"
                                                                               << false;
    }
    void longLinesStayOnTheirLabel()
    {
        QFETCH(int, label);
        QFETCH(int, line);
        QFETCH(QString, text);
        QFETCH(QString, size);
        QFETCH(bool, wraps);
        openWithLine(label, Line(line), text, size);
        click(*w, "Command2");
        QCOMPARE(p->scripted().last()->message.text, QString("打印结束，按确定后退出"));

        const QList<PrintRecord> pieces = piecesOf(label, Line(line));
        QVERIFY(!pieces.isEmpty());
        QCOMPARE(joined(pieces), text); // every character, in order
        QCOMPARE(pieces.size() > 1, wraps);
        const double chosen = size.toDouble();
        for (const PrintRecord &r : pieces) {
            QCOMPARE(r.fontSize, pieces.first().fontSize);
            QVERIFY2(r.fontSize >= kShrinkFloor && r.fontSize < chosen, qPrintable(QString::number(r.fontSize)));
        }
        if (wraps)
            QCOMPARE(pieces.first().fontSize, kShrinkFloor);
        expectWithinLabel(pieces, wraps);

        // The label's other lines and the other labels keep the chosen size where
        // it fits their band (a line as tall as 18 points is lowered to stay above
        // the label's next line or its lower edge); the grid shows the whole text.
        QCOMPARE(piecesOf(label, Line::PostCode).size(), 1);
        expectChosenSizeWhereItFits(label, Line::PostCode, chosen);
        const int other = label == 1 ? 2 : 1;
        for (Line l : {Line::PostCode, Line::Address, Line::Company})
            expectChosenSizeWhereItFits(other, l, chosen);
        QCOMPARE(w->text(labelsheet::cellBox(label, Line(line))), text);
    }

    // Latin text wraps between its words; characters outside the BMP are never cut
    // in two.
    void wrapsBetweenWordsAndWholeCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("words") << kLatinAddress;
        QTest::newRow("outside the BMP") << QString("𠮷野家").repeated(20);
    }
    void wrapsBetweenWordsAndWholeCharacters()
    {
        QFETCH(QString, text);
        openSheet(1, 1, Line::Address, text);
        click(*w, "Command5");
        const QList<PrintRecord> pieces = piecesOf(1, Line::Address);
        QVERIFY(pieces.size() > 1);
        QCOMPARE(joined(pieces), text);
        for (int i = 0; i < pieces.size(); ++i) {
            const QString &t = pieces[i].text;
            QVERIFY2(!t.front().isLowSurrogate() && !t.back().isHighSurrogate(), qPrintable(t));
            if (i > 0 && text.contains(' '))
                QVERIFY2(pieces[i - 1].text.endsWith(' '), qPrintable(pieces[i - 1].text));
        }
        expectWithinLabel(pieces, true);
    }

    // Far too long for the room even at 6 points: smaller still, never below the
    // smallest size the number rule allows, and still every character printed
    // within the label's width.
    void farTooLongGoesSmallerButLosesNothing()
    {
        const QString text = longAddress().repeated(2);
        openSheet(3, 2, Line::Address, text);
        click(*w, "Command5");
        const QList<PrintRecord> pieces = piecesOf(2, Line::Address);
        QCOMPARE(joined(pieces), text);
        QVERIFY(pieces.first().fontSize < kShrinkFloor);
        QVERIFY(pieces.first().fontSize >= 4);
        expectWithinLabel(pieces, true);
    }

    // Labels of a 200-character address, a 112-character company and a 60-character
    // contact at the smallest, a middle and the largest size: every printed piece
    // lies within its band (so no two lines of a label print on each other) and
    // within its label; a text the band cannot hold even wrapped at the smallest
    // size ends in "…" after the part that fits, and the print and the preview say
    // so once; the preview shows the lines as printed.
    void longFieldsKeepToTheirBands_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("face");
        QTest::newRow("4 points") << "4" << "宋体";
        QTest::newRow("12 points") << "12" << "黑体";
        QTest::newRow("72 points") << "72" << "宋体";
        QTest::newRow("72 points, 幼圆") << "72" << "幼圆";
    }
    void longFieldsKeepToTheirBands()
    {
        QFETCH(QString, size);
        QFETCH(QString, face);
        const QString address = longAddress().repeated(4).left(200);
        const QString company = longCompany().repeated(4).left(112);
        const QString contact = QStringLiteral("王先生转李女士或前台代收请电话联系").repeated(4).left(60);
        QCOMPARE(address.size(), 200);
        QCOMPARE(company.size(), 112);
        QCOMPARE(contact.size(), 60);
        // The long customers in all three columns, a usual one after them.
        seedSheet(folder(), 4);
        for (int i = 1; i <= 3; ++i)
            for (const auto &[field, text] : {std::pair{"dzh", address}, {"gsmc", company}, {"lxr", contact}})
                setLabelCustomerField(folder(), i, field, text);
        open("bqdy");
        combo("Combo1")->setCurrentText(size);
        combo("Combo2")->setCurrentText(face);
        click(*w, "Command5");
        QCOMPARE(cutNotes(), 1);
        QVERIFY(p->scripted().last()->message.text.endsWith(QStringLiteral("打印结束，按确定后退出")));

        QMap<int, QList<PrintRecord>> onLabel;
        for (const PrintRecord &r : printer().texts()) {
            const std::optional<Band> band = bandOf(r);
            QVERIFY2(band, qPrintable(QString("%1 at %2, %3 on no line").arg(r.text).arg(r.x).arg(r.y)));
            const QRectF box = boxOf(r);
            QVERIFY2(box.bottom() <= band->box.bottom() && box.right() <= band->box.right(),
                     qPrintable(QString("%1 at %2 pt reaches (%3, %4), past (%5, %6)")
                                    .arg(r.text)
                                    .arg(r.fontSize)
                                    .arg(box.right())
                                    .arg(box.bottom())
                                    .arg(band->box.right())
                                    .arg(band->box.bottom())));
            onLabel[band->label] << r;
        }
        QCOMPARE(onLabel.keys(), QList<int>({1, 2, 3, 4}));
        for (const QList<PrintRecord> &texts : onLabel)
            for (qsizetype i = 0; i < texts.size(); ++i)
                for (qsizetype j = i + 1; j < texts.size(); ++j)
                    QVERIFY2(!boxOf(texts[i]).intersects(boxOf(texts[j])),
                             qPrintable(texts[i].text + " lies on " + texts[j].text));

        // Each line is its text, or the start of it ended in "…".
        const double chosen = size.toDouble();
        for (int k = 1; k <= 3; ++k) {
            for (const auto &[line, text] : {std::pair{Line::PostCode, postCodeOf(k)}, {Line::Address, address},
                                             {Line::Company, company}, {Line::Contact, contact}}) {
                const QString printed = joined(piecesOf(k, line));
                if (printed != text) {
                    QVERIFY2(printed.endsWith(QChar(0x2026)) && text.startsWith(printed.chopped(1)),
                             qPrintable(printed));
                    QCOMPARE(piecesOf(k, line).first().fontSize, std::min(chosen, 4.0));
                }
            }
            QVERIFY(joined(piecesOf(k, Line::Address)).endsWith(QChar(0x2026)));
        }
        QCOMPARE(joined(piecesOf(4, Line::Company)), companyOf(4));

        // The preview: told once, showing what the print put on paper.
        QStringList printed;
        for (const PrintRecord &r : piecesOf(1, Line::Address))
            printed << r.text;
        p->scripted().shown.clear();
        click(*w, "Command4");
        QCOMPARE(cutNotes(), 1);
        QVERIFY(p->scripted().last()->message.text.endsWith(QStringLiteral("预览结束，按确定后退出")));
        const FittedLineView *view = FittedLineView::find(w->box(labelsheet::cellBox(1, Line::Address)));
        QVERIFY(view);
        QCOMPARE(view->lines(), printed);
        QCOMPARE(w->text(labelsheet::cellBox(1, Line::Address)), address);
    }

    // The fit stands in the printer's font: the face picked in the list is the one measured.
    void everyFaceIsMeasuredInItsOwnFont_data()
    {
        QTest::addColumn<QString>("face");
        QTest::newRow("宋体") << "宋体";
        QTest::newRow("黑体") << "黑体";
        QTest::newRow("幼圆") << "幼圆";
    }
    void everyFaceIsMeasuredInItsOwnFont()
    {
        QFETCH(QString, face);
        openSheet(3, 3, Line::Address, kLatinAddress, {}, face);
        click(*w, "Command5");
        const QList<PrintRecord> pieces = piecesOf(3, Line::Address);
        QCOMPARE(joined(pieces), kLatinAddress);
        QCOMPARE(pieces.first().fontName, face);
        expectWithinLabel(pieces, pieces.size() > 1);
    }
};

QTEST_MAIN(TestLabelFit)
#include "test_label_fit.moc"
