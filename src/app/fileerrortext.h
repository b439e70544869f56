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
    // Why writing `path` failed; `bytesNeeded` is what was still to be written
    // (a full disk is named as such).
    static QString writing(QFileDevice::FileError error, const QString &path, qint64 bytesNeeded = 0);
};

} // namespace mq
