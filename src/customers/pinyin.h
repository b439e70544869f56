#pragma once
#include <QChar>
#include <QString>

namespace mq {

// The initial letter of one character by its GBK code band ("啊" A ... "匝" and
// above Z; a double-byte character below "啊" gives "0"); an ASCII letter gives its
// capital; any other single-byte character, and a character without a GBK code,
// gives itself.
QString py(const QString &oneCharacter);

// The pinyin initials of a company name (`gsmczmjc`): py over every character.
QString companyInitials(const QString &companyName);

} // namespace mq
