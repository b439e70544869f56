#pragma once
#include <QString>
#include <QStringList>

namespace mq {

// The second database file "tolmsjk.mdb", read by a few windows only (the English
// company picker, the envelopes, the labels and the invoice letter). One that is
// not this program's database, or is damaged, does not stop the program: those
// windows say so when they open and read nothing from it. An existing file is never
// written; only a missing one is made, with the first rows of a new installation.
class SecondFile {
public:
    // Why the file cannot be read, in Chinese, without its name; empty when it can
    // (or when it is missing: it is made when first opened).
    static QString problem(const QString &programFolder);

    // The message for a file that cannot be read: its full path and `reason`.
    static QString unreadable(const QString &programFolder, const QString &reason);

    // What a window that reads the file says when it opens: why the file cannot be
    // read, else which of `tables` hold no row (a window needs a customer to print,
    // a letter its sender); empty when the window can go on.
    static QString openMessage(const QString &programFolder, const QStringList &tables = {});
};

} // namespace mq
