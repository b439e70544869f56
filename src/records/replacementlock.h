#pragma once
#include <QString>

namespace mq {

// The lock of a database file that is about to be replaced by a rename (a
// restore) or copied byte for byte (a backup), on a connection of its own, after
// waiting up to Database::kBusyTimeoutMs for the writers of the file to finish.
//
// Replace: "BEGIN EXCLUSIVE", waiting for the readers too. Held across the rename,
// it keeps every other connection, of this or another program, from writing into
// the file that goes: a writer waiting for it gets it only when the file is
// replaced, and WriteTransaction then refuses to write (Database::isReplaced).
// While it is held no transaction is open in the file, so no journal of it lies
// beside the file that comes.
//
// Copy: a read transaction (the file's shared lock, taken by reading its table
// list; a journal a writer left when it was killed is rolled back first). While
// it is held no one commits into the file, so its bytes are one committed state
// of the database; readers go on. The database is kept in one file (no
// write-ahead log), so those bytes are the whole database. Closing a handle on
// the file that is not SQLite's drops the process's lock (a rule of the system's
// file locks): the copy closes its own only after reading its last byte.
//
// Released when it goes.
class ReplacementLock {
public:
    enum class Mode { Replace, Copy };

    explicit ReplacementLock(QString filePath, Mode mode = Mode::Replace);
    ~ReplacementLock();
    ReplacementLock(const ReplacementLock &) = delete;
    ReplacementLock &operator=(const ReplacementLock &) = delete;

    // Takes the lock; a missing file needs none. False when another connection
    // kept the file: *error says why, as SqlErrorText tells it.
    bool take(QString *error);
    // Gives the lock up (when it goes at the latest).
    void release();

private:
    QString path_;
    Mode mode_;
    QString name_;
};

} // namespace mq
