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
// removeGone() removes a listed file only when its program is no longer running,
// it lies exactly at the listed path, is a regular file and bears the temporary
// name PendingFile gives; nothing else is ever touched. The list is written whole
// (PendingFile) and read with a bound. A list that cannot be written costs only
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
    bool covers(const QString &tempPath) const;
    bool read(QStringList *entries) const;
    bool write(const QStringList &entries) const;

    QString path_;
    QStringList cleaned_; // never changed after construction: read without the lock
    mutable QMutex mutex_;
};

} // namespace mq
