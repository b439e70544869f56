#pragma once
#include "modalrunner.h"

namespace mq {

// Runs the window's own modal event loop; the window is not deleted.
class ExecModalRunner : public ModalRunner {
public:
    int runModal(QDialog *window) override;
};

} // namespace mq
