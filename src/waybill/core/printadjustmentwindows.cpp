#include "waybill/core/printadjustmentwindows.h"
#include <QSet>

namespace mq {

namespace {

// Every registry of the process counts here: a test may fill the program's with a
// few windows after another registry took them all.
QSet<QString> &movedByPrintAdjustment()
{
    static QSet<QString> forms;
    return forms;
}

} // namespace

QStringList windowsMovedByPrintAdjustment()
{
    QStringList forms = movedByPrintAdjustment().values();
    forms.sort();
    return forms;
}

void noteMovedByPrintAdjustment(const QString &formName)
{
    movedByPrintAdjustment().insert(formName);
}

} // namespace mq
