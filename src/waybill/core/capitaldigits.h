#pragma once
#include <QString>
#include <array>

namespace mq {

// A declared value in whole yuan as Chinese capital numerals: one numeral for each
// of the five cells 万, 仟, 佰, 拾 and 元, "零" in the leading places.
struct CapitalDigits {
    bool ok = false;
    QString refusal;                // the message when refused: "请输入数字", "不能小于0",
                                    // "不能大于99999" or "不能有角和分"
    QString work;                   // the whole amount in numerals ("伍佰")
    std::array<QString, 5> digits;  // 万, 仟, 佰, 拾, 元
};

// The amount is read by the one number rule (typedNumber): full-width digits as
// ASCII, blanks at either end removed, and the rest wholly a plain decimal ("12.00",
// "0012" and "１２" pass; "", "abc", "12元", "1e3" and "1,000" do not). It must be 0
// or more, at most 99999 and a whole number of yuan, checked in this order.
CapitalDigits declaredValueToCapitalDigits(const QString &amountText);

} // namespace mq
