#pragma once

class QDialog;

namespace mq {

// Shows a child window modally and returns when it has closed.
class ModalRunner {
public:
    virtual ~ModalRunner();
    virtual int runModal(QDialog *window) = 0;
};

} // namespace mq
