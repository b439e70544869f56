#pragma once

namespace mq {

// The initial letter of a character's usual Mandarin reading, as the Unicode Han
// database gives it (the first value of its kMandarin field). The table is
// mandarininitials.inc, written by scripts/make_mandarin_initials.py.
class MandarinInitials {
public:
    // 'A' to 'Z', or 0 for a code point the database gives no reading.
    static char of(char32_t codePoint);
    // The Unicode release the readings come from ("15.0.0").
    static const char *version();
};

} // namespace mq
