#pragma once
#include "app/databasecopywindow.h"

namespace mq {

// "数据备份": copies the main database file to a file the user chooses.
class sjbf : public DatabaseCopyWindow {
    Q_OBJECT
public:
    explicit sjbf(Platform &platform, QWidget *parent = nullptr);
};

} // namespace mq
