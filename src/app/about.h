#pragma once
#include "ui/formwindow.h"

namespace mq {

// "关于穆桥快递打印": the program's name, version (the project's, MQ_VERSION, as
// --version and the package give it) and web site. "确定" closes it;
// Enter and Esc press "确定" (the one window where Esc closes).
class about : public FormWindow {
    Q_OBJECT
public:
    explicit about(Platform &platform, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    QString address_;
};

} // namespace mq
