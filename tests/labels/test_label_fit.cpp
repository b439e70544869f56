#include "labelfixture.h"
#include "labels/fittedlineview.h"
#include "labels/labelfit.h"
#include "platform/fontalias.h"
#include <QComboBox>

using namespace mq;
using namespace mq::test;

namespace {

using labelsheet::Line;

const QString kLatinAddress = QStringLiteral(
    "Room 1203, Building 7, Science and Technology Park South, Nanshan District, Shenzhen, Guangdong");

// The font a recorded line was printed in, as the printer resolves it.
QFont fontOf(const PrintRecord &r)
{
    QFont f(resolveFontFamily(r.fontName));
    f.setPointSizeF(r.fontSize);
    return f;
}

QString joined(const QList<PrintRecord> &pieces)
{
    QString s;
    for (const PrintRecord &r : pieces)
        s += r.text;
    return s;
}

} // namespace

// Label lines wider than their label, printed through the recording printer: drawn
// smaller down to 6 points, then wrapped at 6 points into the room before the
// label's next line; every character printed, nothing past the label's right or
// lower edge.
class TestLabelFit : public WindowTest {
    Q_OBJECT

public:
    TestLabelFit() : WindowTest(noRecords) {}

    // A sheet of 30 customers, customer `label` with `text` as its `line`; the window
    // open on it with the size `size` chosen.
    void openWithLine(int label, Line line, const QString &text, const QString &size)
    {
        const char *const fields[] = {nullptr, "dzh", "gsmc", "lxr"};
        seedSheet(folder(), 30);
        setLabelCustomerField(folder(), label, fields[int(line)], text);
        open("bqdy");
        combo("Combo1")->setCurrentText(size);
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

    // Every piece within the label: left of its right edge (and the sheet's), above
    // the label's next line or its lower edge.
    void expectWithinLabel(int label, Line line, const QList<PrintRecord> &pieces, bool wrapped)
    {
        const LabelFit measure;
        const labelsheet::Point at = labelsheet::linePosition(label, line);
        const labelsheet::Room room = labelsheet::roomOf(label, line);
        const double right = std::min(labelsheet::rightEdgeOf(label), labelsheet::a4WidthTwips()) - labelsheet::kTextGap;
        for (const PrintRecord &r : pieces) {
            const double end = r.x + measure.width(fontOf(r), r.text.trimmed());
            QVERIFY2(end <= right, qPrintable(QString("%1 ends at %2, past %3").arg(r.text).arg(end).arg(right)));
            if (wrapped || room.lowerEdge) {
                const double bottom = r.y + measure.lineHeight(fontOf(r));
                QVERIFY2(bottom <= at.y + room.height + 1,
                         qPrintable(QString("%1 reaches %2, below %3").arg(r.text).arg(bottom).arg(at.y + room.height)));
            }
        }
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
            QVERIFY2(r.fontSize >= LabelFit::kSmallest && r.fontSize < chosen, qPrintable(QString::number(r.fontSize)));
        }
        if (wraps)
            QCOMPARE(pieces.first().fontSize, LabelFit::kSmallest);
        expectWithinLabel(label, Line(line), pieces, wraps);

        // The label's other lines and the other labels keep the chosen size (a
        // contact line as tall as 18 points is lowered to stay above the label's
        // lower edge); the grid shows the whole text.
        QCOMPARE(piecesOf(label, Line::PostCode).size(), 1);
        QCOMPARE(piecesOf(label, Line::PostCode).first().fontSize, chosen);
        const int other = label == 1 ? 2 : 1;
        for (Line l : {Line::PostCode, Line::Address, Line::Company})
            QCOMPARE(piecesOf(other, l).first().fontSize, chosen);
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
        seedSheet(folder(), 1);
        setLabelCustomerField(folder(), 1, "dzh", text);
        open("bqdy");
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
        expectWithinLabel(1, Line::Address, pieces, true);
    }

    // Far too long for the room even at 6 points: smaller still, never below the
    // smallest size the number rule allows, and still every character printed
    // within the label's width.
    void farTooLongGoesSmallerButLosesNothing()
    {
        const QString text = longAddress().repeated(2);
        seedSheet(folder(), 3);
        setLabelCustomerField(folder(), 2, "dzh", text);
        open("bqdy");
        click(*w, "Command5");
        const QList<PrintRecord> pieces = piecesOf(2, Line::Address);
        QCOMPARE(joined(pieces), text);
        QVERIFY(pieces.first().fontSize < LabelFit::kSmallest);
        QVERIFY(pieces.first().fontSize >= 4);
        expectWithinLabel(2, Line::Address, pieces, true);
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
        seedSheet(folder(), 3);
        setLabelCustomerField(folder(), 3, "dzh", kLatinAddress);
        open("bqdy");
        combo("Combo2")->setCurrentText(face);
        click(*w, "Command5");
        const QList<PrintRecord> pieces = piecesOf(3, Line::Address);
        QCOMPARE(joined(pieces), kLatinAddress);
        QCOMPARE(pieces.first().fontName, face);
        expectWithinLabel(3, Line::Address, pieces, pieces.size() > 1);
    }
};

QTEST_MAIN(TestLabelFit)
#include "test_label_fit.moc"
