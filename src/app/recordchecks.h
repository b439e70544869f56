#pragma once
#include <QString>
#include <span>

namespace mq {

class FormWindow;

// One input check of a record window, run in table order:
// first the length (more than maxLength characters names the limit), then the
// emptiness (a box with no character at all; a box of blanks is not empty).
struct FieldCheck {
    enum class Empty { Allowed, Required, AskToSkip };
    const char *box;
    QString lengthName; // "邮编1" in "邮编1不能大于1个字"
    int maxLength;      // 0: no limit
    Empty empty;
    QString emptyName;  // "邮编" in "请输入邮编", "传真" in "传真暂不输入？"
};

// Titles of the three kinds of message; each window has its own.
struct CheckTitles {
    QString tooLong;
    QString required;
    QString askToSkip = QStringLiteral("警告");
};

// How a length limit counts a box's text: by characters (a Chinese character is
// one), or by UTF-16 code units, where a character outside the Basic Multilingual
// Plane counts two (the customer record's limits).
enum class LengthUnit { Characters, Utf16 };

// Runs the checks; the first failing one shows its message, puts the focus into
// its box and ends the run with false. For an optional empty box the user is asked
// whether to leave it empty: Yes puts "暂无" into the box, No only moves the focus;
// either answer ends the run, so the user saves again.
bool runFieldChecks(FormWindow &window, std::span<const FieldCheck> checks, const CheckTitles &titles,
                    LengthUnit unit = LengthUnit::Characters);

inline constexpr const char *kNotGiven = "暂无";

} // namespace mq
