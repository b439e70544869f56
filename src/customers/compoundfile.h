#pragma once
#include <QByteArray>
#include <QString>

namespace mq {

// The container of an Excel 97-2003 workbook (a compound file: sectors chained
// through allocation tables, a directory of named streams). Only reading one
// stream is needed. Every offset, chain and size is checked against the file,
// so a damaged or cut file gives an error instead of bytes from elsewhere.
class CompoundFile {
public:
    enum class Result { Ok, NotCompound, NoStream, Damaged };

    // Reads the stream `name` (compared without regard to case) of `file`.
    // On Damaged, *why says what is wrong (for the user).
    static Result readStream(const QByteArray &file, const QString &name, QByteArray &stream, QString *why);
};

} // namespace mq
