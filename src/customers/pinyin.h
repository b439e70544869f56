#pragma once
#include <QChar>
#include <QString>

namespace mq {

// The initial letter of one character. A character of the first level of GB2312
// (GBK lead byte 0xB0 to 0xD7, trail byte 0xA1 to 0xFE), whose code order is
// pinyin order, takes it from its GBK code band ("啊" A ... "匝" and above Z). Any
// other Chinese character takes the initial of its usual Mandarin reading
// (MandarinInitials). A character without a reading keeps the band rule: a
// double-byte character below "啊" (full-width letters and brackets among them)
// gives "0", one in a band that band's letter; an ASCII letter gives its
// capital; any other single-byte character, and a character without a GBK code,
// gives itself.
QString py(const QString &oneCharacter);

// The pinyin initials of a company name (`gsmczmjc`): py over every character,
// one character of the result for each character of the name.
QString companyInitials(const QString &companyName);

} // namespace mq
