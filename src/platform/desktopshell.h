#pragma once
#include "shell.h"

namespace mq {

// The desktop's browser and an installed calculator program.
class DesktopShell : public Shell {
public:
    bool openWebAddress(const QString &address) override;
    // Starts the first candidate found on the PATH, detached, without a shell.
    bool startCalculator(const QStringList &candidates) override;
};

} // namespace mq
