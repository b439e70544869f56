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
};

} // namespace mq
