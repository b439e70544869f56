#include "records/database.h"
#include "app/zbd.h"
#include "platform/execmodalrunner.h"
#include "program/programwindows.h"
#include "support/windowtest.h"
#include "ui/datagrid.h"
#include "ui/pickerhost.h"
#include "ui/windowregistry.h"
#include "waybill/core/waybillform.h"
#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

using namespace mq;
using namespace mq::test;

namespace {

// Runs `step` once the window of that form name is on screen.
void whenShown(const QString &form, std::function<void(FormWindow &)> step)
{
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, form, step] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<FormWindow *>(w); f && f->objectName() == form && f->isVisible()) {
                timer->stop();
                timer->deleteLater();
                step(*f);
                return;
            }
    });
    timer->start(50);
}

} // namespace

// The program's own modal loops on a real display: the main window opens the STO
// window, which opens the customer picker; a choice there comes back into the STO
// window, and each window closes back to the one below it.
class TestRealModal : public QObject {
    Q_OBJECT

private slots:
    void pickThroughRealModalLoops()
    {
        QTemporaryDir dir;
        Platform p(dir.path(), std::make_unique<RecordingPrinter>(), std::make_unique<ScriptedDialogs>(),
                   std::make_unique<ExecModalRunner>(), std::make_unique<RecordingShell>(),
                   std::make_unique<ScriptedPaperForms>(), std::make_unique<FixedClock>());
        registerProgramWindows(WindowRegistry::program());
        zbd main(p, WindowRegistry::program());
        main.show();

        QString picked, recipient;
        whenShown("stkd", [&](FormWindow &sto) {
            whenShown("xzgsmc", [&](FormWindow &picker) {
                picked = picker.text("Text1");
                click(picker, "Command1");
                // Back in the STO window once the picker's loop has ended: the
                // choice is in, then the window closes.
                QTimer::singleShot(0, &sto, [&] {
                    recipient = sto.text("Text25");
                    click(sto, "Command7");
                });
            });
            QTimer::singleShot(0, &sto, [&sto] { click(sto, "Command4"); });
        });
        QTest::mouseClick(main.button("Command44"), Qt::LeftButton); // returns when stkd has closed
        QVERIFY(!picked.isEmpty());
        QCOMPARE(recipient, picked);
        QVERIFY(main.isVisible());
        PickerHost::discardKept();
        Database::closeAll();
    }
};

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestRealModal t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_real_modal.moc"
