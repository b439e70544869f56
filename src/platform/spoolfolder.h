#pragma once
#include "processgone.h"
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <memory>

class QTemporaryDir;

namespace mq {

// The print spool of one run of the program: a folder in the system's temporary
// folder that holds the pages on their way to the print server (and the copies of
// the queues' descriptions, CupsPrintSystem) and goes with the program's end. Its
// name carries the process id and start ("mq-print-<pid>-<start>-XXXXXX",
// ProcessGone::ownMark()), so that the folder a killed program left is known for
// one at the next start.
class SpoolFolder {
public:
    // A new spool folder of this process (check isValid()).
    static std::unique_ptr<QTemporaryDir> create();
    // The process in `name` when it is the name of a spool folder (also one of an
    // older version, "mq-print-<pid>-XXXXXX", with the id alone); no id otherwise
    // (also for the names without one that older versions still gave their folders:
    // nothing tells whether their program still runs).
    static ProcessGone::Mark markOf(const QString &name);
    // markOf(name).pid.
    static qint64 ownerOf(const QString &name);
    // Removes, directly in `tempFolder`, the spool folders of programs that are no
    // longer running (ProcessGone::gone(), by the process in the name): a real
    // folder (no link), of this user, named as above. Only the regular files and
    // the links in it (never what a link leads to) and the folder itself go, each
    // by its name in the folder that was opened; a folder that holds anything else
    // stays. Returns how many folders were removed.
    static int removeGone(const QString &tempFolder);

    // The pages the end of a program could not save for the user (its output
    // folder's disk refused them) stay in its spool folder under a name of their
    // own ("未保存-…pdf"): removeGone() leaves them, and with them the folder, until
    // a start saves them (rescueKept()).
    // Gives `page`, in its spool folder, that name; the new path, empty when it
    // could not be renamed.
    static QString keep(const QString &page);
    // What rescueKept() did.
    struct Rescue {
        QStringList saved; // the pages now in the output folder
        QStringList left;  // those still kept in the spool: the disk refused them again
        QString why;       // why, for the last one left
    };
    // Moves the kept pages in the spool folders of programs that are gone (as
    // removeGone() finds them) into `into`: only a regular file of this user, not
    // a link, each held (flock) while it is saved so that two starts at one moment
    // do not both save it.
    static Rescue rescueKept(const QString &tempFolder, const QString &into);

private:
    // The names of the spool folders directly in `tempFolder` whose programs are
    // gone: real folders (no link) of this user, named as above.
    static QList<QByteArray> goneFolders(const QString &tempFolder);
};

} // namespace mq
