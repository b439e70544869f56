#pragma once
#include "app/databasecopywindow.h"

namespace mq {

// "数据恢复": copies a backup the user chooses over the main database file.
class sjhf : public DatabaseCopyWindow {
    Q_OBJECT
public:
    explicit sjhf(Platform &platform, QWidget *parent = nullptr);
};

} // namespace mq
