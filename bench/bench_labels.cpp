// The label sheets of 3,000 customers (100 A4 sheets): the preview paging through
// them, and the print with cut lines through the real printer layer to PDF.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include "benchdata.h"
#include "labels/bqdy.h"
#include "platform/qtprinter.h"
#include "platform/testing/testplatform.h"
#include "records/database.h"

namespace {

constexpr int kCustomers = 3000;

// A program folder whose second database holds the customers: a copy of a main
// database saved under the second file's name.
QString labelFolder(QTemporaryDir &dir)
{
    const QString main = mq::Database::path(mq::bench::folderWith(kCustomers), mq::DbFile::Main);
    mq::Database::closeAll();
    QFile::copy(main, mq::Database::path(dir.path(), mq::DbFile::Second));
    return dir.path();
}

// The real printer layer as it was before label lines were fitted: no text is
// measured, every line is taken to fit as it stands. Only here, to show what
// fitting costs.
class PrinterWithoutFitting : public mq::QtPrinter {
public:
    using QtPrinter::QtPrinter;
    double textWidth(const QFont &, const QString &) const override { return 0; }
};

// Presses one button of the label window again and again; every press runs through
// all customers and ends back on the first.
template <class PrinterKind = mq::QtPrinter>
void pressLabelButton(benchmark::State &state, const char *button)
{
    QTemporaryDir dir;
    const QString folder = labelFolder(dir);
    {
        auto printer = std::make_unique<PrinterKind>(dir.filePath(QStringLiteral("out")));
        printer->setForcePdf(true);
        const mq::QtPrinter *pdf = printer.get();
        mq::Platform platform(folder, std::move(printer), std::make_unique<mq::ScriptedDialogs>(),
                              std::make_unique<mq::ScriptedModalRunner>(), std::make_unique<mq::RecordingShell>(),
                              std::make_unique<mq::ScriptedPaperForms>(), std::make_unique<mq::FixedClock>());
        mq::bqdy w(platform);
        w.show();
        QApplication::processEvents();
        auto *press = w.findChild<QAbstractButton *>(QString::fromLatin1(button));
        for (auto _ : state)
            QTest::mouseClick(press, Qt::LeftButton);
        state.counters["customers"] = w.text(QStringLiteral("Text131")).toDouble();
        state.counters["messages"] = double(static_cast<mq::ScriptedDialogs &>(platform.dialogs()).shown.size()) /
                                     double(state.iterations());
        if (!pdf->lastPdfPath().isEmpty())
            state.counters["pdf_kB"] = double(QFile(pdf->lastPdfPath()).size()) / 1024;
        w.hide();
    }
    mq::Database::closeAll();
}

void BM_LabelPreview3000(benchmark::State &state)
{
    pressLabelButton(state, "Command4");
}
BENCHMARK(BM_LabelPreview3000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LabelPrintWithCutLines3000(benchmark::State &state)
{
    pressLabelButton(state, "Command2");
}
BENCHMARK(BM_LabelPrintWithCutLines3000)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same print without fitting: the difference is what fitting costs.
void BM_LabelPrintWithCutLines3000WithoutFitting(benchmark::State &state)
{
    pressLabelButton<PrinterWithoutFitting>(state, "Command2");
}
BENCHMARK(BM_LabelPrintWithCutLines3000WithoutFitting)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
