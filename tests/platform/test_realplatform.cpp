/*
 * Builds the real platform over a temporary folder and checks that its parts work together. The
 * printer is followed from its untouched state through one printed page to the PDF on disk, then
 * takes a size from the paper forms opened under its own device name.
 */
#include "platform/clock.h"
#include "platform/paperforms.h"
#include "platform/platform.h"
#include "platform/qtprinter.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace mq;

class TestRealPlatform : public QObject {
    Q_OBJECT

private slots:
    // Set before the platform is created, so the test needs no system printer.
    void initTestCase() { qputenv("MQ_FORCE_PDF", "1"); }

    void assemblesTheRealPieces()
    {
        QTemporaryDir dir;
        auto p = Platform::createReal(dir.path());
        QCOMPARE(p->programFolder(), dir.path());
        QCOMPARE(p->filePath("stkd.ini"), QDir(dir.path()).filePath("stkd.ini"));

        auto *printer = dynamic_cast<QtPrinter *>(&p->printer());
        QVERIFY(printer);
        QVERIFY(printer->toPdf()); // MQ_FORCE_PDF=1
        QCOMPARE(printer->deviceName(), QString("PDF"));
        QCOMPARE(printer->scaleHeight(), printer->height());
        QVERIFY(!QDir(dir.filePath("打印输出")).exists()); // nothing printed, nothing written

        // Ending the document completes the PDF, so its path and size are checked only afterwards.
        printer->print("x");
        printer->endDoc();
        QCOMPARE(QFileInfo(printer->lastPdfPath()).absolutePath(), QDir(dir.filePath("打印输出")).absolutePath());
        QVERIFY(QFileInfo(printer->lastPdfPath()).size() > 0);

        // The paper forms of the device the printer names.
        QVERIFY(p->paperForms().open(printer->deviceName()));
        QVERIFY(p->paperForms().selectForm("A5", *printer));
        // A5 is 148 mm wide, about 8390.6 twips.
        QVERIFY(qAbs(printer->width() - 148 * 1440 / 25.4) < 1);
        p->paperForms().close();

        const QDateTime now = QDateTime::currentDateTime();
        // The two times are read one after the other, hence the margin of seconds.
        QVERIFY(qAbs(p->clock().now().secsTo(now)) < 5);
    }
};

QTEST_MAIN(TestRealPlatform)
#include "test_realplatform.moc"
