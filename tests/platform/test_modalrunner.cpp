/*
 * Checks two ways of running a dialog modally, by a queued script of actions and by waiting until
 * it is closed; both hand back the dialog's result code.
 */
#include "platform/execmodalrunner.h"
#include "platform/testing/testplatform.h"
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace mq;

class TestModalRunner : public QObject {
    Q_OBJECT

private slots:
    void scriptedActionRunsOnTheShownWindow()
    {
        ScriptedModalRunner r;
        bool shownDuringAction = false;
        r.actions.push_back([&](QDialog *d) {
            shownDuringAction = d->isVisible();
            d->done(7);
        });
        QDialog d;
        d.setObjectName("khxz");
        QCOMPARE(r.runModal(&d), 7);
        QVERIFY(shownDuringAction);
        QVERIFY(!d.isVisible());
        QCOMPARE(r.opened, QStringList{"khxz"});
    }

    void windowLeftOpenIsClosed()
    {
        ScriptedModalRunner r;
        // Does nothing to the dialog, so the runner has to close it itself and the result is 0,
        // QDialog::Rejected.
        r.actions.push_back([](QDialog *) {});
        QDialog a;
        a.setObjectName("a");
        QCOMPARE(r.runModal(&a), 0);
        QVERIFY(!a.isVisible());
        // No action left: shown and closed.
        QDialog b;
        b.setObjectName("b");
        QCOMPARE(r.runModal(&b), 0);
        QVERIFY(!b.isVisible());
        QCOMPARE(r.opened, (QStringList{"a", "b"}));
    }

    void execRunnerReturnsWhenClosedAndKeepsTheWindow()
    {
        ExecModalRunner r;
        QPointer<QDialog> d = new QDialog;
        // Must be queued before runModal(), which blocks: the timer fires once events are
        // processed there, and done(3) ends the wait.
        QTimer::singleShot(0, d, [d] { d->done(3); });
        QCOMPARE(r.runModal(d), 3);
        // A QPointer turns null when its object is deleted, so the dialog still belongs to the
        // caller.
        QVERIFY(d);
        delete d;
    }
};

QTEST_MAIN(TestModalRunner)
#include "test_modalrunner.moc"
