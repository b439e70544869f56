#include "execmodalrunner.h"
#include <QDialog>

namespace mq {

int ExecModalRunner::runModal(QDialog *window)
{
    return window->exec();
}

} // namespace mq
