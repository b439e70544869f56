#include "platform/qtprinter.h"
#include "printing/printfield.h"
#include "support/pageink.h"
#include <QTemporaryDir>
#include <QTest>

using namespace mq;
using namespace mq::test;

namespace {

constexpr double kTwipsPerPt = 20;

} // namespace

// A narrowed line on the PDF the real printer layer writes (the file a printer
// receives too): narrower by its stretch, as high as before, from the same start,
// and as wide as the printer measured it, so the check before a run sees what
// comes out.
class TestNarrowText : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    // The ink of `text` printed alone at stretch `stretch` (points from the page's
    // top left) and what the printer measured for it.
    struct Printed {
        PageInk ink;
        QRectF measuredPt;
    };
    Printed print(const QString &face, const QString &text, int stretch)
    {
        QtPrinter printer(dir_.filePath(QStringLiteral("out")));
        printer.setForcePdf(true);
        const PlacedText placed[] = {{"Text24", QString(), text, {1440, 1440}, 12, face, stretch}};
        printPlaced(printer, placed);
        printer.endDoc();
        const QRectF measured = placedInk(printer, placed[0]);
        return {inkOfFirstPage(printer.lastPdfPath()),
                QRectF(measured.topLeft() / kTwipsPerPt, measured.size() / kTwipsPerPt)};
    }

private slots:
    void narrowedOnThePdf_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("stretch");
        QTest::newRow("Song, a mobile number, 85 %") << "宋体" << "13912345678" << 85;
        QTest::newRow("Hei, a mobile number, 80 %") << "黑体" << "13912345678" << 80;
        QTest::newRow("Song, an address, 90 %") << "宋体" << "广东省深圳市南山区科技园" << 90;
        QTest::newRow("Kai, a name, 98 %") << "楷体_GB2312" << "张三丰" << 98;
    }
    void narrowedOnThePdf()
    {
        QFETCH(QString, face);
        QFETCH(QString, text);
        QFETCH(int, stretch);
        const Printed normal = print(face, text, 100);
        const Printed narrow = print(face, text, stretch);
        QVERIFY2(normal.ink.error.isEmpty(), qPrintable(normal.ink.error));
        QVERIFY2(narrow.ink.error.isEmpty(), qPrintable(narrow.ink.error));
        const QRectF n = normal.ink.inkPt, s = narrow.ink.inkPt;
        const QString both = QStringLiteral("at 100: %1 .. %2 x %3 .. %4 pt, at %5: %6 .. %7 x %8 .. %9 pt")
                                 .arg(n.left()).arg(n.right()).arg(n.top()).arg(n.bottom())
                                 .arg(stretch).arg(s.left()).arg(s.right()).arg(s.top()).arg(s.bottom());
        qInfo("%s", qPrintable(both));
        // Pages are read back at 144 dpi: half a point a dot.
        constexpr double kDotPt = 0.5;
        QVERIFY2(qAbs(s.width() - n.width() * stretch / 100) <= 2 * kDotPt, qPrintable(both));
        QVERIFY2(qAbs(s.left() - n.left()) <= 2 * kDotPt, qPrintable(both));
        QVERIFY2(qAbs(s.top() - n.top()) <= kDotPt && qAbs(s.bottom() - n.bottom()) <= kDotPt, qPrintable(both));
        // Where the printer measured it (a dot and a half of rounding either side).
        for (const Printed *p : {&normal, &narrow}) {
            const QRectF ink = p->ink.inkPt, measured = p->measuredPt;
            const QString where = both + QStringLiteral(" / measured %1 .. %2").arg(measured.left()).arg(measured.right());
            QVERIFY2(qAbs(ink.left() - measured.left()) <= 3 * kDotPt, qPrintable(where));
            QVERIFY2(qAbs(ink.right() - measured.right()) <= 3 * kDotPt, qPrintable(where));
        }
    }
};

QTEST_MAIN(TestNarrowText)
#include "test_narrowtext.moc"
