/*
 * Derives a box name by upper-casing the first letter of a non-empty key.
 */
#include "printing/layoutspec.h"

namespace mq {

QString holderBox(const char *key)
{
    QString k = QString::fromLatin1(key);
    k[0] = k[0].toUpper();
    return k;
}

} // namespace mq
