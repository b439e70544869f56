#pragma once
#include <QString>
#include <QStringList>
#include <QMutex>
#include <memory>

namespace mq {

// The temporary files (PendingFile) this program writes outside the folders it
// cleans at start: a backup being copied into a folder the user chose, a PDF
// saved elsewhere. Each is noted in a small list in the program folder before it
// is created and dropped from it once it is committed or discarded, so that one a
// killed program leaves is found at the next start, wherever it is.
//
// The list is untrusted input like any file read back. A line counts only when it
// is a whole, clean absolute path (no NUL or other control character, no "." or
// ".." part) to a file bearing the temporary name PendingFile gives; any other line
// is let go. removeGone() removes a listed file only when its program is no longer
// running (ProcessGone) and it is a regular file of this user lying exactly at the
// listed path: the very bytes checked are removed, in the folder opened once, no
// link is followed to it, and the name is looked at once more just before the
// removal (another file under it since is kept). Another user's file bearing the
// name is not ours and is let go from the list, as anything else in its place.
//
// The list itself is read with a bound and never through a link: a link, a pipe or
// anything else but a regular file in its place is told and replaced by the next
// write, never followed; a list beyond the bound is read up to it, and its whole
// lines serve. Each change (note, drop, removeGone) reads, changes and writes the
// list whole (PendingFile) under one lock (FileLock), so that copies of the program
// running at once keep each other's lines. A list that cannot be written costs only
// the note: the file itself is written all the same.
class LeftoverList {
public:
    static constexpr const char *kFileName = "写入中的临时文件.txt";
    static constexpr qint64 kMaxSize = 256 * 1024;

    // The list in `programFolder`. Temporary files in it and in `cleanedFolders`
    // (whose leftovers removeLeftovers() clears at start) are never noted.
    LeftoverList(const QString &programFolder, const QStringList &cleanedFolders);

    QString path() const { return path_; }

    // Removes the listed files of programs that are gone and keeps the rest on
    // the list. Returns how many files were removed.
    int removeGone();
    // Notes `tempPath`; false when it needs no note or the note could not be
    // written.
    bool note(const QString &tempPath);
    // Takes `tempPath` off the list.
    void drop(const QString &tempPath);

    // The list of this process that PendingFile notes its files in; none until
    // one is set.
    static std::shared_ptr<LeftoverList> current();
    static void setCurrent(std::shared_ptr<LeftoverList> list);
    // Sets none, when `list` is the current one.
    static void unsetCurrent(const LeftoverList *list);

private:
    // What read() found.
    struct Contents {
        QList<QByteArray> entries; // its valid lines, in order
        bool usable = true;        // false: it could neither be read nor replaced (a folder, a read error)
        bool tidy = true;          // false: the file is not just `entries` (cut, bad lines, no regular file)
    };

    bool covers(const QString &tempPath) const;
    Contents read() const;
    bool write(const QList<QByteArray> &entries) const;
    // Reads the list, lets `change` change its entries (true when it did), and
    // writes it again when it changed or was not tidy; all under both locks. False
    // when the list could not be read, locked or written.
    template<typename Change>
    bool update(Change change);

    QString path_;
    QStringList cleaned_; // never changed after construction: read without the lock
    mutable QMutex mutex_;
};

} // namespace mq
