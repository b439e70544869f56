// "打印(&P)" on the DHL window while the program folder's paperforms.ini holds
// 95,000 forms the user added for the printer: the window looks the DHL form up
// among them, adds it and selects it before the page prints. The press is to
// finish well under a second.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include "platform/platform.h"
#include "platform/qtpaperforms.h"
#include "platform/testing/testplatform.h"
#include "printing/testing/recordingprinter.h"
#include "records/database.h"
#include "waybill/general/dhl.h"

namespace {

constexpr int kForms = 95000;

// The test platform with the real paper-form list (paperforms.ini in the program
// folder) on a recording printer that calls itself the PDF output, whose forms
// that list keeps.
class FormsPlatform : public mq::Platform {
public:
    explicit FormsPlatform(const QString &folder)
        : Platform(folder, namedPdf(), std::make_unique<mq::ScriptedDialogs>(),
                   std::make_unique<mq::ScriptedModalRunner>(), std::make_unique<mq::RecordingShell>(),
                   std::make_unique<mq::QtPaperForms>(folder), std::make_unique<mq::FixedClock>())
    {
    }

private:
    static std::unique_ptr<mq::Printer> namedPdf()
    {
        auto p = std::make_unique<mq::RecordingPrinter>();
        p->name = mq::QtPaperForms::kPdfPrinter;
        return p;
    }
};

// "[PDF]" and `count` forms of 1 x 1 µm ("f0=1,1", ...): none is the DHL size.
QByteArray manyForms(int count)
{
    QByteArray data = "[PDF]\n";
    data.reserve(count * 12);
    for (int i = 0; i < count; ++i)
        data += 'f' + QByteArray::number(i) + "=1,1\n";
    return data;
}

bool put(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

void BM_DhlPrintWithManyPaperForms(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString formsFile = QDir(dir.path()).filePath(QStringLiteral("paperforms.ini"));
    const QByteArray forms = manyForms(int(state.range(0)));
    {
        FormsPlatform platform(dir.path());
        mq::dhl w(platform);
        w.show();
        QApplication::processEvents();
        auto *print = w.findChild<QAbstractButton *>(QStringLiteral("Command3"));
        for (auto _ : state) {
            state.PauseTiming();
            if (!put(formsFile, forms))
                state.SkipWithError("paperforms.ini could not be written");
            state.ResumeTiming();
            QTest::mouseClick(print, Qt::LeftButton);
        }
        // The DHL form was added to the file, behind the others.
        QFile back(formsFile);
        const bool added = back.open(QIODevice::ReadOnly) && back.readAll().endsWith("\ndhl=235000,152000\n");
        if (!added)
            state.SkipWithError("the DHL form was not added to paperforms.ini");
        state.counters["forms"] = double(state.range(0));
        state.counters["fileKiB"] = double(forms.size()) / 1024;
        w.hide();
    }
    mq::Database::closeAll();
}
BENCHMARK(BM_DhlPrintWithManyPaperForms)->Arg(1000)->Arg(kForms)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
