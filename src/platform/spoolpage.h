#pragma once
#include <QString>

namespace mq {

// A finished page in the print spool that did not reach a printer, kept as a PDF
// file where the user keeps files (the output folder). The copy is whole or
// nothing: a disk that refuses it leaves no file, empty or short, in the folder,
// and the page stays in the spool, where the program can try again.
class SpoolPage {
public:
    // Moves `page` into `folder` under a new name ("打印-…pdf"), on the disk; the
    // new path. Empty when it could not be kept there: `why` says why (in Chinese)
    // and `page` is as it was.
    static QString saveInto(const QString &page, const QString &folder, QString *why);
    // The same, leaving `page` where it is.
    static QString copyInto(const QString &page, const QString &folder, QString *why);
};

} // namespace mq
