#include "envelopes/envelopefixture.h"
#include "platform/qtprinter.h"
#include "records/database.h"
#include "support/pdfplatform.h"
#include "support/pdftext.h"
#include "support/windows/printtables.h"
#include "support/windows/windowfixture.h"
#include "ui/datagrid.h"
#include <QDir>
#include <QFile>
#include <functional>

using namespace mq;
using namespace mq::test;

namespace {

// Which of the words of a text is the one printed at the expected place.
enum class Pick {
    First,   // the first the PDF holds
    Last,    // the last
    Topmost, // the one nearest the top of the page (a text printed twice, the second lower)
    Nearest, // the one nearest the expected place (a text printed many times)
};

struct Word {
    QString text;
    double x, y;      // twips from the page's top left
    double size = 0;  // points; 0: not measured
};

// A window printed through the real printer layer to a PDF and read back.
struct PdfCase {
    const char *name;
    const char *form;
    // The records and settings files before the window opens.
    std::function<bool(const QString &folder)> records;
    // What the user does in the opened window, up to the print and the end of the
    // job; it may close the window and open it again.
    std::function<void(Platform &p, std::unique_ptr<FormWindow> &w)> steps;
    QList<Word> words;
    Pick pick = Pick::First;
    QSizeF pagePt{};             // the page in points; empty: not checked
    double pageTolerance = 0.5;  // points, less than
};

bool writeBytes(const QString &path, const QByteArray &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

void clickFirstCustomer(FormWindow &w)
{
    gridOf(w)->clickRow(0);
}

// The print button pressed: the job ends with the press.
void printOneJob(Platform &p, FormWindow &w, const QString &button = QStringLiteral("Command3"))
{
    click(w, button);
    QVERIFY(!p.printer().jobOpen()); // the press ended its job
}

// The print button pressed and the document ended, as the end of a run does.
void printAndEndDoc(Platform &p, FormWindow &w)
{
    click(w, QStringLiteral("Command3"));
    p.printer().endDoc();
}

// A tolerance of one point at the most.
constexpr double kOnePoint = 1 + 1e-9;

double mm(double millimetres)
{
    return millimetres / 25.4 * 72;
}

// A box's place in a window's print table, moved by (dx, dy); with its size where
// the size is measured.
Word at(const QString &text, const char *form, const char *box, double dx, double dy, bool sized = false)
{
    const PrintedAt e = placeIn(QString::fromLatin1(form), QString::fromLatin1(box));
    return {text, e.x + dx, e.y + dy, sized ? e.size : 0};
}

const QList<PdfCase> &cases()
{
    static const QList<PdfCase> all = {
        // The print adjustment moves every field.
        {"STO", "stkd",
         [](const QString &folder) {
             return setRowFields(folder, "bssz", {{"lxr", "王五"}}) &&
                    setRowFields(folder, "khb", {{"lxr", "赵六"}, {"dzh", "南京路"}}) &&
                    seedAdjustment(folder, "57", "114");
         },
         [](Platform &p, std::unique_ptr<FormWindow> &w) {
             clickFirstCustomer(*w);
             printAndEndDoc(p, *w);
         },
         {
             at("王五", "stkd", "Text4", 57, 114), // sender contact (also the signature, lower down)
             {"赵六", 7695 + 57, 1710 + 114},  // recipient contact
             {"南京路", 6555 + 57, 2736 + 114}, // recipient address
         },
         Pick::Topmost},
        // EMS domestic: its own overall offset and per-field offsets, not the adjustment.
        {"EMS", "ems",
         [](const QString &folder) {
             // Overall 1 mm right and 2 mm down; the contacts 1 mm right, the sender row 2 mm down.
             return setRowFields(folder, "bssz", {{"lxr", "王五"}, {"yb1", "3"}}) &&
                    setRowFields(folder, "khb", {{"lxr", "赵六"}, {"dzh", "南京路"}}) &&
                    seedAdjustment(folder, "570", "570") &&
                    writeBytes(QDir(folder).filePath("ems.ini"),
                               "[Myapp]\r\ntext1=57\r\ntext31=114\r\ntext37=57\r\ntext38=114\r\n");
         },
         [](Platform &p, std::unique_ptr<FormWindow> &w) {
             clickFirstCustomer(*w);
             printAndEndDoc(p, *w);
         },
         {
             at("王五", "ems", "Text4", 57 + 57, 114 + 114), // sender contact
             {"赵六", 1824 + 57 + 57, 3306 + 114},       // recipient contact
             {"南京路", 1653 + 57, 4047 + 114},          // recipient address
             at("3", "ems", "Text9", 57, 114),          // first sender post-code digit
         },
         Pick::Topmost},
        // FedEx: the page is the FedEx paper form; X moves by 12.5 twips, Y by 114.5
        // rounded half to even: 114.
        {"FedEx", "fedex",
         [](const QString &folder) {
             return setRowFields(folder, "bssz", {{"lxr", "Lisi"}, {"gsmc", "Muqiao"}}, true) &&
                    setRowFields(folder, "khb", {{"lxr", "Hans"}, {"shi", "Berlin"}}, true) &&
                    setRowFields(folder, "dytj", {{"djpzup", "12.5"}, {"djpzleft", "114.5"}}, true);
         },
         [](Platform &p, std::unique_ptr<FormWindow> &w) { printOneJob(p, *w); },
         {
             {"Lisi", 2740 + 12.5, 1458 + 114},   // sender contact
             {"Muqiao", 2332 + 12.5, 2000 + 114}, // sender company
             {"Hans", 2624 + 12.5, 4372 + 114},   // recipient contact
             {"Berlin", 2041 + 12.5, 6263 + 114}, // recipient city
         },
         Pick::First, QSizeF(mm(252), mm(185))},
        // Huitong: the fields at their fixed places plus the adjustment (114.5 to 114),
        // the declared value in capitals.
        {"Huitong", "htky",
         [](const QString &folder) { return seedCustomers(folder) && seedAdjustment(folder, "57", "114.5"); },
         [](Platform &p, std::unique_ptr<FormWindow> &w) {
             clickFirstCustomer(*w);
             type(*w, "Text41", "4081");
             click(*w, "Command2");
             QCOMPARE(w->text("Text28"), QString("肆"));
             printAndEndDoc(p, *w);
         },
         {
             at("赵六", "htky", "Text23", 57, 114),        // recipient contact (the first customer's)
             at("13700001111", "htky", "Text24", 57, 114), // recipient mobile
             at("零", "htky", "Text27", 57, 114),          // 万
             at("肆", "htky", "Text28", 57, 114),          // 仟
             at("零", "htky", "Text29", 57, 114),          // 佰
             at("捌", "htky", "Text38", 57, 114),          // 拾
             at("壹", "htky", "Text39", 57, 114),          // 元
         },
         Pick::Nearest},
        // The domestic general-purpose waybill laid out in its editor: 15000 x 10000 twips.
        {"general-purpose domestic", "tytolmgn",
         [](const QString &folder) { return seedGeneral(folder) && setLayout(folder, "tytolmb", {{"zttzl", "57"}}); },
         [](Platform &p, std::unique_ptr<FormWindow> &w) {
             click(*w, "Command11"); // 修改(&M)
             type(*w, "Text63", "2"); // sender name, 左右: 114 twips
             type(*w, "Text64", "1"); // sender name, 上下: 57 twips
             click(*w, "Command9");  // 保存(&S)
             printOneJob(p, *w);     // 打印(&P): one document
         },
         {
             {kSender.lxr, 2040 + 57 + 114, 1900 + 57}, // sender contact, saved offset
             {kCustomers[0].lxr, 7579 + 57, 1900},      // recipient contact
             {kCustomers[0].gsmc, 7579 + 57, 2900},     // recipient company
             {"021--55554444", 10000 + 57, 1900},       // recipient phone line
         },
         Pick::First, QSizeF(750, 500), kOnePoint},
        // SF: the fields at their places plus the adjustment, the contents block in
        // the size saved for it, the other blocks in the default size.
        {"SF", "sfkd",
         [](const QString &folder) {
             return seedSender(folder) && seedCustomers(folder) && seedAdjustment(folder, "57", "114") &&
                    writeFile(QDir(folder).filePath("sfsy.ini"), {"[MyApp]", "text48=14", "text64=7551234567"});
         },
         [](Platform &, std::unique_ptr<FormWindow> &w) {
             enter(*w, "Text26", "文件");
             click(*w, "Command3");
             click(*w, "Command7"); // the window's job ends with it
         },
         {
             at("杭州穆桥软件", "sfkd", "Text3", 57, 114, true), // sender company
             {"上海远方贸易", 2030 + 57, 4060 + 114, 11}, // recipient company
             {"文件", 2030 + 57, 6090 + 114, 14},         // contents
             at("7551234567", "sfkd", "Text57", 57, 114, true), // account number
         }},
        // Changyu: one job of one page on the carrier's 230 x 127 mm paper; X moves
        // by 57 twips, Y by 28.5 rounded half to even: 28.
        {"Changyu", "cywl",
         [](const QString &folder) {
             return setRowFields(folder, "bssz", {{"gsmc", "Muqiao"}, {"lxr", "Lisi"}}) &&
                    setRowFields(folder, "khb", {{"lxr", "Hans"}}) &&
                    setRowFields(folder, "dytj", {{"djpzup", "57"}, {"djpzleft", "28.5"}});
         },
         [](Platform &p, std::unique_ptr<FormWindow> &w) { printOneJob(p, *w); },
         {
             at("Muqiao", "cywl", "Text3", 57, 28), // sender company
             at("Lisi", "cywl", "Text21", 57, 28),  // the signature
             at("Hans", "cywl", "Text23", 57, 28),  // recipient name
         },
         Pick::First, QSizeF(mm(230), mm(127))},
        // A C5 envelope, 14000 x 12000 twips: the second database's adjustment and
        // the settings file's offsets.
        {"C5 envelope", "fivetolm",
         [](const QString &folder) {
             return seedSecondDatabase(folder, kCustomers, "100", "10.5") &&
                    writeFile(QDir(folder).filePath("mqnsoft.ini"),
                              {"[MyApp]", "text35=57", "text36=114", "text40=-57", "text39=14"});
         },
         [](Platform &p, std::unique_ptr<FormWindow> &w) { printOneJob(p, *w, "Command1"); }, // 打印C5(7)
         {
             {kCustomers[0].gsmc, 2823 + 100 + 57, 3207 + 10 + 114}, // recipient company, its offsets
             {kCustomers[0].lxr, 3023 + 100, 3790 + 10},            // recipient contact
             {kSender.gsmc, 9281 + 100, 6857 + 10},                  // sender company
         },
         Pick::First, QSizeF(700, 600), kOnePoint},
        // TTK: an overall offset saved in its layout file, read again when the window
        // opens next; the print adjustment does not move this window's fields.
        {"TTK", "ttkd",
         [](const QString &folder) {
             return setRowFields(folder, "bssz", {{"lxr", "王五"}}) &&
                    setRowFields(folder, "khb", {{"lxr", "赵六"}, {"dzh", "浙江省杭州市西湖区文三路一百号穆桥大厦九楼"}}) &&
                    seedAdjustment(folder, "570", "570");
         },
         [](Platform &p, std::unique_ptr<FormWindow> &w) {
             click(*w, "Command12");
             type(*w, "Text84", "1"); // 整体 左右: 57 twips
             type(*w, "Text85", "2"); // 整体 上下: 114 twips
             click(*w, "Command13");
             w.reset();
             w = openWindow(p, "ttkd"); // reopened: the offsets come from the file
             QCOMPARE(w->text("Text1"), QString("57"));
             clickFirstCustomer(*w);
             printAndEndDoc(p, *w);
         },
         {
             {"赵六", 7410 + 57, 1824 + 114},                                     // recipient contact
             {"浙江省杭州市西湖区文三路一百号穆桥大厦", 7410 + 57, 2850 + 114}, // first address line
             {"九楼", 7410 + 57, 3135 + 114},                                     // second address line
         },
         Pick::Last},
    };
    return all;
}

const PdfWord *pick(const PdfText &t, const Word &e, Pick how)
{
    const PdfWord *best = nullptr;
    auto distance = [&](const PdfWord &w) { return qAbs(w.xTwips() - e.x) + qAbs(w.yTwips() - e.y); };
    for (const PdfWord &w : t.words) {
        if (w.text != e.text)
            continue;
        if (!best || how == Pick::Last || (how == Pick::Topmost && w.yMin < best->yMin) ||
            (how == Pick::Nearest && distance(w) < distance(*best)))
            best = &w;
    }
    return best;
}

} // namespace

// Each window printed through the real printer layer to a PDF file and read back:
// one page, its size where the window sets one, and the fields where its layout,
// its offsets and the print adjustment put them. pdftotext boxes a word from its
// left edge and the top of the font's ascent: a few twips of tolerance.
class TestWindowPdf : public QObject {
    Q_OBJECT

private slots:
    void fieldsLandWhereTheSettingsSay_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < cases().size(); ++i)
            QTest::newRow(cases()[i].name) << i;
    }
    void fieldsLandWhereTheSettingsSay()
    {
        QFETCH(int, index);
        const PdfCase &c = cases()[index];
        PdfPlatform p;
        QVERIFY(c.records(p.programFolder()));
        {
            std::unique_ptr<FormWindow> w = openWindow(p, QString::fromLatin1(c.form));
            QVERIFY(w);
            c.steps(p, w);
            if (QTest::currentTestFailed())
                return;
        }
        const QString pdf = p.pdfPrinter().lastPdfPath();
        QVERIFY(!pdf.isEmpty());
        const PdfText t = readPdfWords(pdf);
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QCOMPARE(t.pages.size(), 1);
        if (!c.pagePt.isEmpty()) {
            QVERIFY2(qAbs(t.pages[0].width - c.pagePt.width()) < c.pageTolerance,
                     qPrintable(QString::number(t.pages[0].width)));
            QVERIFY2(qAbs(t.pages[0].height - c.pagePt.height()) < c.pageTolerance,
                     qPrintable(QString::number(t.pages[0].height)));
        }
        // A word's box is as high as its face's ascent and descent at its size: the
        // height per point of the first word is the measure of the others.
        double perPoint = 0;
        for (const Word &e : c.words) {
            const PdfWord *word = pick(t, e, c.pick);
            QVERIFY2(word, qPrintable(e.text));
            QVERIFY2(qAbs(word->xTwips() - e.x) <= 3, qPrintable(e.text + " x " + QString::number(word->xTwips())));
            QVERIFY2(qAbs(word->yTwips() - e.y) <= 3, qPrintable(e.text + " y " + QString::number(word->yTwips())));
            if (e.size > 0) {
                if (perPoint == 0)
                    perPoint = (word->yMax - word->yMin) / e.size;
                const double size = (word->yMax - word->yMin) / perPoint;
                QVERIFY2(qAbs(size - e.size) <= 0.3, qPrintable(e.text + " size " + QString::number(size)));
            }
        }
        Database::closeAll();
    }

    // Without a printer the waybills of one window go into one PDF file, finished
    // when the window closes so that the user can open it.
    void closingTheWindowFinishesItsPdf()
    {
        PdfPlatform p;
        {
            const std::unique_ptr<FormWindow> w = openWindow(p, "stkd");
            click(*w, "Command3");
            click(*w, "Command3");
            QVERIFY(p.printer().jobOpen());
            click(*w, "Command7"); // 退出(&X)
        }
        QVERIFY(!p.printer().jobOpen());
        const PdfText t = readPdfWords(p.pdfPrinter().lastPdfPath());
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QCOMPARE(t.pages.size(), 2);
        Database::closeAll();
    }

    // On a printer the job stays open across windows until an end of document.
    void onAPrinterTheJobOutlivesTheWindow()
    {
        TestPlatform p;
        {
            const std::unique_ptr<FormWindow> w = openWindow(p, "stkd");
            click(*w, "Command3");
            click(*w, "Command7");
        }
        QVERIFY(p.printer().jobOpen());
        QCOMPARE(p.recorder().jobCount(), 1);
        Database::closeAll();
    }
};

QTEST_MAIN(TestWindowPdf)
#include "test_window_pdf.moc"
