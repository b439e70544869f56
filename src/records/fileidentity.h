#pragma once
#include <QString>
#include <QtGlobal>

namespace mq {

// Which file stands under a path: its device and inode. A file put in the place
// of another by a rename (a restore) has another identity under the same path,
// while a connection opened before keeps the file it opened.
class FileIdentity {
public:
    FileIdentity() = default;
    // The file now at `path`; an empty identity when there is none.
    static FileIdentity of(const QString &path);

    bool isEmpty() const { return !known_; }
    bool operator==(const FileIdentity &other) const = default;

private:
    bool known_ = false;
    quint64 device_ = 0;
    quint64 inode_ = 0;
};

} // namespace mq
