#pragma once
#include <QFileDevice>
#include <QString>

namespace mq {

// The system's reason for a failed file operation, in Chinese: Qt's error code
// through one table, made more precise from the state of the file and its folder.
class FileErrorText {
public:
    // The table: one text per QFileDevice::FileError (empty for NoError).
    static QString of(QFileDevice::FileError error);
    // Why reading `path` failed.
    static QString reading(QFileDevice::FileError error, const QString &path);
    // Why writing `path` failed; `bytesNeeded` is what was still to be written.
    // What the file, its folder and its disk show now comes first (a name too
    // long, a missing folder, a folder in the file's place, a read-only disk, no
    // permission), then the system's code of the failure (`systemError`, an errno
    // value; 0: unknown), and a full disk only when the disk or the system says
    // so, never for a refusal of another kind.
    static QString writing(QFileDevice::FileError error, const QString &path, qint64 bytesNeeded,
                           int systemError);
    // The same with errno as it stands: call it straight after the failed write.
    static QString writing(QFileDevice::FileError error, const QString &path, qint64 bytesNeeded = 0);

    // What a symbolic link is that leads round in a circle and so to no file
    // (the system's ELOOP); it follows the file's name, like "是一个文件夹".
    static QString linkLoop();
    // True when `path` is such a link.
    static bool isLinkLoop(const QString &path);
    // "所在的磁盘是只读的：…" when the disk that holds `path` (the file, or its
    // folder while there is no file) is mounted read-only; empty otherwise.
    static QString readOnlyDisk(const QString &path);
    // A write past the size the system lets a file of this program have (ulimit -f):
    // the system's EFBIG.
    static QString tooLarge();
    // tooLarge() when the program runs under a file-size limit and the file at
    // `path` has come within one write of it (so a write that failed without
    // its reason, as SQLite's do, was stopped by the limit); empty otherwise.
    static QString sizeLimitReached(const QString &path);
};

} // namespace mq
