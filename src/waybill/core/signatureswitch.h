#pragma once
#include <QString>

namespace mq {

class FormWindow;

// The signature switch of a carrier window ("打印签名" / "不打印签名"; in some
// windows "打印签名与日期", which switches a date box with it). Control names are
// the window's own; nullptr: none.
struct SignatureSpec {
    const char *signature = nullptr;     // the printed signature box
    const char *signatureCopy = nullptr; // the box it is filled from (the sender contact copy)
    const char *date = nullptr;          // a printed date switched with it
    const char *dateCopy = nullptr;      // the box the date is filled from
};

// Switched on when the window opens. While it is off the activation leaves the
// boxes empty: the switch holds until the user turns it on again.
class SignatureSwitch {
public:
    SignatureSwitch(FormWindow &window, const SignatureSpec &spec) : window_(window), spec_(spec) {}

    bool isOn() const { return on_; }
    // The option buttons: fills the boxes from their copies, or empties them.
    void set(bool on);
    // The activation's step: the boxes as the switch stands.
    void refresh();

private:
    FormWindow &window_;
    const SignatureSpec &spec_;
    bool on_ = true;
};

} // namespace mq
