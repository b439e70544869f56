#pragma once
#include "waybill/core/customerlookup.h"
#include "waybill/core/carrierspec.h"
#include <QString>
#include <span>

namespace mq {

class FormWindow;

// The boxes of a carrier window's sender block and its switch ("打印本司信息" /
// "不打印本司信息"). Control names are the window's own; nullptr: the window has none.
struct SenderBlockSpec {
    const char *flag = nullptr;        // hidden box holding "1" (printed) or "0"
    std::span<const BoxCopy> copies;   // shown boxes restored from their hidden copies
    PhoneLine phone;                   // the sender phone line, composed from area code and number
    BoxCopy origin{nullptr, nullptr};  // the origin line and its hidden copy
};

// What the sender flag's step (a customer made the recipient) does with the origin
// line; the switch's own buttons always restore or empty it.
enum class OriginOnApply {
    Restore,     // restored from its copy while on, emptied while off
    Keep,        // left as it is either way
    EmptyWhenOff // left as it is while on, emptied while off
};

// The sender-block switch of a carrier window, shared by every kind of carrier
// window. The state lives in the flag box: any number other than 0 reads as on.
class SenderSwitch {
public:
    SenderSwitch(FormWindow &window, const SenderBlockSpec &spec) : window_(window), spec_(spec) {}

    const SenderBlockSpec &spec() const { return spec_; }
    bool isOn() const;

    // The switch's option buttons: the flag takes "1" or "0"; the block (origin
    // included) is restored from its copies with the phone composed, or emptied.
    void set(bool on, const QString &phoneSeparator);
    // The step that follows the making of a recipient: the block as the flag says.
    void apply(const QString &phoneSeparator, OriginOnApply origin);
    // The sender phone and origin lines as an activation writes them while the
    // switch is on; nothing while it is off.
    void rederive(const QString &phoneSeparator);

private:
    void write(bool on, const QString &phoneSeparator, bool origin);

    FormWindow &window_;
    const SenderBlockSpec &spec_;
};

} // namespace mq
