#pragma once
#include <QString>
#include <QStringList>

namespace mq {

// Web addresses and the calculator.
class Shell {
public:
    virtual ~Shell();
    // Opens an http or https address in the default browser; other schemes are refused.
    virtual bool openWebAddress(const QString &address) = 0;
    // Starts a calculator program, detached. Returns false when none could be started.
    virtual bool startCalculator(const QStringList &candidates) = 0;
};

// True for an address the shell may open: an http or https URL with a host.
bool isWebAddress(const QString &address);

} // namespace mq
