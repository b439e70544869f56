#include "support/windows/carrierwindows.h"
#include "support/windows/windowfixture.h"
#include "waybill/core/carrierwindow.h"
#include "waybill/core/printrunready.h"

using namespace mq;
using namespace mq::test;

// Every carrier window with ordinary data (the sample sender, a customer with an
// 11-digit mobile and an ordinary address), printed once on a printer without a
// border and on one that cannot print on 4.2 mm around the paper, as most office
// laser printers. A line that only runs into the border is narrowed to fit: what
// still asks is what cannot be fit so, and the question names the cause: the
// border where an item starts in it or cuts a text a printer without it prints
// whole, else a text too long for its room.
class TestMarginPrinter : public WindowTest {
    Q_OBJECT

private slots:
    void onlyWhatCannotBeFitAsks_data()
    {
        QTest::addColumn<double>("border"); // twips on every edge
        QTest::addColumn<QStringList>("asking");
        // Every sample value fits its box.
        QTest::newRow("no border") << 0.0 << QStringList{};
        // 国通快递's origin and destination start 7 mm before the printable area's right
        // edge on A4, too little room for them (its form is wider, on continuous
        // paper); 中铁快运's last line lies within 6 mm
        // of its paper's lower edge; the envelope's sender post code stands in the border.
        QTest::newRow("4.2 mm border") << 240.0 << QStringList{"cces", "fivetolm", "ztky"};
    }
    void onlyWhatCannotBeFitAsks()
    {
        QFETCH(double, border);
        QFETCH(QStringList, asking);
        QStringList asked, printed;
        int windows = 0;
        for (const QString &form : everyWindow().forms()) {
            std::unique_ptr<FormWindow> win = openWindow(*p, form);
            if (!dynamic_cast<CarrierWindow *>(win.get()) || printButtonOf(*win).isEmpty())
                continue;
            ++windows;
            if (form == QLatin1String("gnkdbg") || form == QLatin1String("gnptbg"))
                enter(*win, QStringLiteral("Text34"), QStringLiteral("100")); // insured delivery is ticked
            p->recorder().clear();
            p->recorder().margins = QMarginsF(border, border, border, border);
            p->scripted().told.clear();
            p->scripted().choices.clear();
            click(*win, printButtonOf(*win)); // not printed where asked: the question's default
            const QString question = p->scripted().lastTold(QStringLiteral("仍要打印吗"));
            if (question.isEmpty()) {
                // Printed whole, every line at its place, some narrowed.
                if (p->recorder().texts().isEmpty())
                    printed << form + QStringLiteral(": nothing printed; told: ") + p->scripted().told.join(QLatin1Char('/'));
                continue;
            }
            asked << form;
            if (border > 0)
                QVERIFY2(question.contains(QStringLiteral("原因：打印机“Test Printer”的纸边有 4.2 毫米打印不到。")) ||
                             question.contains(QStringLiteral("文字太长，从这里到可打印范围的边上只放得下 ")),
                         qPrintable(question));
            QVERIFY2(!question.contains(QStringLiteral("位置在纸张以外")), qPrintable(question));
            // A move that helps is offered with the setting that makes it; a
            // question without one never offers it.
            QVERIFY(!p->scripted().choices.isEmpty());
            const QStringList buttons = p->scripted().choices.last().choice.buttons;
            if (buttons != RunQuestions::buttons())
                QCOMPARE(buttons, question.contains(QStringLiteral("办法：把整页")) ? OffPageQuestion::buttons()
                                                                                 : OffPageQuestion::buttonsWithoutSetting());
            win->close();
        }
        QVERIFY2(windows > 35, "the windows were not found");
        QCOMPARE(asked, asking);
        QVERIFY2(printed.isEmpty(), qPrintable(printed.join('\n')));
    }
};

QTEST_MAIN(TestMarginPrinter)
#include "test_margin_printer.moc"
