#include "platform/outlinefaces.h"
#include "printing/fontalias.h"
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <fontconfig/fontconfig.h>

using namespace mq;

namespace {

// What fontconfig makes of `family` for drawing: the face it gives and whether
// that face is to be drawn from its embedded bitmaps.
struct Drawn {
    QString family;
    bool bitmaps = true;
};

Drawn drawnAs(const QString &family, double pixelSize)
{
    FcPattern *asked = FcPatternCreate();
    FcPatternAddString(asked, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.toUtf8().constData()));
    FcPatternAddDouble(asked, FC_PIXEL_SIZE, pixelSize);
    FcConfigSubstitute(nullptr, asked, FcMatchPattern);
    FcDefaultSubstitute(asked);
    FcResult result;
    FcPattern *match = FcFontMatch(nullptr, asked, &result);
    Drawn d;
    if (match) {
        FcChar8 *name = nullptr;
        if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
            d.family = QString::fromUtf8(reinterpret_cast<const char *>(name));
        FcBool bitmaps = FcTrue;
        FcPatternGetBool(match, FC_EMBEDDED_BITMAP, 0, &bitmaps);
        d.bitmaps = bitmaps == FcTrue;
        FcPatternDestroy(match);
    }
    FcPatternDestroy(asked);
    return d;
}

} // namespace

// The arphic faces that stand for 仿宋 and 楷体 are drawn from their outlines
// (their embedded bitmaps are jagged); every other face as the system has it.
class TestOutlineFaces : public QObject {
    Q_OBJECT

    bool songBitmapsBefore_ = true;

private slots:
    void initTestCase()
    {
        songBitmapsBefore_ = drawnAs(QStringLiteral("Noto Serif CJK SC"), 12).bitmaps;
        QVERIFY(useOutlinesOfBitmapFaces());
    }

    // The sizes of the faces' bitmaps (11 to 16 pixels) and a larger one.
    void arphicFacesFromOutlines_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("pixelSize");
        for (const char *family : {"AR PL UMing CN", "AR PL UKai CN", "AR PL UMing TW"})
            for (double size : {11.0, 12.0, 16.0, 21.0})
                QTest::addRow("%s %g px", family, size) << QString::fromLatin1(family) << size;
    }
    void arphicFacesFromOutlines()
    {
        QFETCH(QString, family);
        QFETCH(double, pixelSize);
        const Drawn d = drawnAs(family, pixelSize);
        if (d.family != family)
            QSKIP("the arphic faces are not installed (fonts-arphic-ukai, fonts-arphic-uming)");
        QVERIFY2(!d.bitmaps, qPrintable(family + " is drawn from its bitmaps"));
    }

    void otherFacesAsTheSystemHasThem()
    {
        QCOMPARE(drawnAs(QStringLiteral("Noto Serif CJK SC"), 12).bitmaps, songBitmapsBefore_);
    }

    // A 仿宋 caption at the size the forms give it is drawn smoothed: its strokes'
    // edges take many shades of grey, where a bitmap has only black and white.
    void fangSongCaptionSmoothed_data()
    {
        QTest::addColumn<double>("pointSize");
        QTest::addColumn<bool>("bold");
        QTest::newRow("9 pt") << 9.0 << false;
        QTest::newRow("10.5 pt") << 10.5 << false;
        QTest::newRow("15.75 pt bold") << 15.75 << true;
    }
    void fangSongCaptionSmoothed()
    {
        QFETCH(double, pointSize);
        QFETCH(bool, bold);
        QFont font(resolveFontFamily(QStringLiteral("仿宋_GB2312")));
        if (!font.family().startsWith(QLatin1String("AR PL")))
            QSKIP("no arphic face stands for 仿宋 here");
        font.setPointSizeF(pointSize);
        font.setBold(bold);
        QImage image(240, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.setFont(font);
            p.setPen(Qt::black);
            p.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("力扬快递"));
        }
        QSet<int> greys;
        int ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const int g = qGray(image.pixel(x, y));
                ink += g < 255;
                if (g > 0 && g < 255)
                    greys.insert(g);
            }
        QVERIFY2(ink > 50, "the caption was not drawn");
        QVERIFY2(greys.size() >= 16, qPrintable(QString::number(greys.size()) + " shades of grey"));
    }
};

QTEST_MAIN(TestOutlineFaces)
#include "test_outlinefaces.moc"
