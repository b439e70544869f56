#include "customers/pinyin.h"

#include "customers/mandarininitials.h"

#include <QtGlobal>
#include <array>
#include <iconv.h>
#include <memory>

namespace mq {

namespace {

// Lower bound (GBK code) of each initial's band; a band ends where the next begins.
struct Band {
    unsigned code;
    char letter;
};

constexpr Band kBands[] = {
    {0xB0A1, 'A'}, {0xB0C5, 'B'}, {0xB2C1, 'C'}, {0xB4EE, 'D'}, {0xB6EA, 'E'}, {0xB7A2, 'F'},
    {0xB8C1, 'G'}, {0xB9FE, 'H'}, {0xBBF7, 'J'}, {0xBFA6, 'K'}, {0xC0AC, 'L'}, {0xC2E8, 'M'},
    {0xC4C3, 'N'}, {0xC5B6, 'O'}, {0xC5BE, 'P'}, {0xC6DA, 'Q'}, {0xC8BB, 'R'}, {0xC8F6, 'S'},
    {0xCBFA, 'T'}, {0xCDDA, 'W'}, {0xCEF4, 'X'}, {0xD1B9, 'Y'}, {0xD4D1, 'Z'},
};

// The initial of a double-byte GBK code.
char16_t doubleByteInitial(unsigned code)
{
    char16_t letter = u'0';
    for (const Band &b : kBands) {
        if (code < b.code)
            break;
        letter = char16_t(b.letter);
    }
    return letter;
}

// The initial of a single-byte character, or of one without a GBK code: its
// capital when that is a Latin letter, else the character itself.
char16_t singleByteInitial(char16_t c)
{
    const char16_t upper = QChar(c).toUpper().unicode();
    return (upper >= u'A' && upper <= u'Z') ? upper : c;
}

struct IconvCloser {
    void operator()(void *cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};

// The GBK bytes of one UTF-16 code unit through the C library's code-page
// conversion: 1 or 2 bytes, or 0 when GBK has no such character.
int gbkBytes(iconv_t cd, char16_t unit, unsigned char out[4])
{
    char in[2];
    in[0] = char(unit & 0xFF);
    in[1] = char(unit >> 8);
    char *inPtr = in;
    size_t inLeft = sizeof in;
    char *outPtr = reinterpret_cast<char *>(out);
    size_t outLeft = 4;
    iconv(cd, nullptr, nullptr, nullptr, nullptr); // back to the initial state
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1))
        return 0;
    return int(4 - outLeft);
}

// True for a GBK code of the first level of GB2312: the 3,755 most common
// characters, in pinyin order, where the band rule gives the right initial.
bool isFirstLevel(unsigned code)
{
    const unsigned lead = code >> 8;
    const unsigned trail = code & 0xFF;
    return lead >= 0xB0 && lead <= 0xD7 && trail >= 0xA1 && trail <= 0xFE;
}

// The initial of every UTF-16 code unit, worked out once from its GBK code and
// its Mandarin reading. A surrogate has no GBK code: a character outside the
// Basic Multilingual Plane is looked up by its code point (companyInitials).
class InitialTable {
public:
    InitialTable()
    {
        std::unique_ptr<void, IconvCloser> cd(openConverter());
        for (unsigned u = 0; u <= 0xFFFF; ++u)
            table_[u] = initialOf(cd.get(), char16_t(u));
    }

    char16_t operator[](char16_t unit) const { return table_[unit]; }

private:
    static void *openConverter()
    {
        for (const char *name : {"CP936", "GBK"}) {
            iconv_t cd = iconv_open(name, "UTF-16LE");
            if (cd != iconv_t(-1))
                return cd;
        }
        qWarning("No GBK conversion available: pinyin initials come from the Mandarin readings alone");
        return nullptr;
    }

    static char16_t initialOf(void *cd, char16_t unit)
    {
        if (QChar::isSurrogate(unit))
            return unit;
        unsigned char bytes[4];
        const int n = cd ? gbkBytes(static_cast<iconv_t>(cd), unit, bytes) : 0;
        const unsigned code = n == 2 ? unsigned(bytes[0]) << 8 | bytes[1] : 0;
        if (n == 2 && isFirstLevel(code))
            return doubleByteInitial(code);
        if (const char reading = MandarinInitials::of(unit))
            return char16_t(reading);
        if (n == 2)
            return doubleByteInitial(code);
        // One byte, or no GBK code at all (taken as "?").
        return singleByteInitial(unit);
    }

    std::array<char16_t, 0x10000> table_{};
};

const InitialTable &initials()
{
    static const InitialTable table;
    return table;
}

} // namespace

QString py(const QString &oneCharacter)
{
    if (oneCharacter.isEmpty())
        return {};
    // A character outside the Basic Multilingual Plane is two code units.
    const bool pair = oneCharacter.size() > 1 && oneCharacter.at(0).isHighSurrogate() &&
                      oneCharacter.at(1).isLowSurrogate();
    return companyInitials(oneCharacter.left(pair ? 2 : 1));
}

QString companyInitials(const QString &companyName)
{
    const InitialTable &table = initials();
    QString out;
    out.reserve(companyName.size());
    const char16_t *in = reinterpret_cast<const char16_t *>(companyName.constData());
    const qsizetype size = companyName.size();
    for (qsizetype i = 0; i < size; ++i) {
        // A character outside the Basic Multilingual Plane: its letter when it
        // has a reading, else both its halves as they are.
        if (QChar::isHighSurrogate(in[i]) && i + 1 < size && QChar::isLowSurrogate(in[i + 1])) {
            if (const char reading = MandarinInitials::of(QChar::surrogateToUcs4(in[i], in[i + 1]))) {
                out.append(QLatin1Char(reading));
            } else {
                out.append(QChar(in[i]));
                out.append(QChar(in[i + 1]));
            }
            ++i;
            continue;
        }
        out.append(QChar(table[in[i]]));
    }
    return out;
}

} // namespace mq
