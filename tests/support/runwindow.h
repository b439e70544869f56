#pragma once
// What the tests of runs share: the window a run or a wait shows, and a line
// from a child process that runs the program's windows.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QProcess>
#include <QPushButton>

namespace mq::test {

// The window of a run (its button "停止") or of the wait for the print server
// ("不再等待"), where it shows now; an empty `button`: whichever.
inline QDialog *shownRunWindow(const QString &button = {})
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() != QLatin1String("RunProgress") || !w->isVisible())
            continue;
        const auto *b = w->findChild<QPushButton *>(QStringLiteral("Command1"));
        if (button.isEmpty() || (b && b->text() == button))
            return qobject_cast<QDialog *>(w);
    }
    return nullptr;
}

// Waits at most `ms` for a whole line from `child`; true when one is there.
inline bool lineFromChild(QProcess &child, int ms = 30000)
{
    QDeadlineTimer by(ms);
    while (!child.canReadLine() && !by.hasExpired())
        child.waitForReadyRead(50);
    return child.canReadLine();
}

} // namespace mq::test
