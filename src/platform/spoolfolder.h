#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

class QTemporaryDir;

namespace mq {

// The print spool of one run of the program: a folder in the system's temporary
// folder that holds the pages on their way to the print server (and the copies of
// the queues' descriptions, CupsPrintSystem) and goes with the program's end. Its
// name carries the process id ("mq-print-<pid>-XXXXXX"), so that the folder a
// killed program left is known for one at the next start.
class SpoolFolder {
public:
    // A new spool folder of this process (check isValid()).
    static std::unique_ptr<QTemporaryDir> create();
    // The process id in `name` when it is the name of a spool folder; 0 otherwise
    // (also for the names without one that older versions gave their folders:
    // nothing tells whether their program still runs).
    static qint64 ownerOf(const QString &name);
    // Removes, directly in `tempFolder`, the spool folders of programs that are no
    // longer running (ProcessGone::goneSince(), by the folder's ctime): a real
    // folder (no link), of this user, named as above. Only the regular files and
    // the links in it (never what a link leads to) and the folder itself go, each
    // by its name in the folder that was opened; a folder that holds anything else
    // stays. Returns how many folders were removed.
    static int removeGone(const QString &tempFolder);
};

} // namespace mq
