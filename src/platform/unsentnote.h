#pragma once
#include <QString>
#include <QStringList>

namespace mq {

// The note of the pages that program end saved as PDF files instead of printing
// ("上次退出时未打印.txt" in the output folder), named to the user at the next
// start. Each change reads, changes and writes it whole under its lock
// (FileLock), so that copies ending at the same moment keep each other's pages.
//
// The note is read and written only as a regular file of its own, never through
// a link: a link in its place is told in the log (with where it leads) and is
// neither read nor followed; the next end puts a note of its own in its place,
// leaving what it leads to as it is.
//
// The same kind of note, under kRunsFileName, keeps what the runs that program
// end stopped had done (a line or two each), told at the next start as well.
class UnsentNote {
public:
    static constexpr const char *kFileName = "上次退出时未打印.txt";
    static constexpr const char *kRunsFileName = "上次退出时中断的打印.txt";

    explicit UnsentNote(const QString &outputFolder, const char *fileName = kFileName);
    QString path() const { return path_; }

    // Adds `files` after the pages already noted. False when the note could not
    // be written (the log says why).
    bool add(const QStringList &files);
    // The files noted (native separators), and the note removed: read and removed
    // as one, so that a copy ending meanwhile adds its pages to a new note. None
    // when there is no note, it could not be read or locked (told at a later
    // start), or something else than a regular file stands in its place.
    QStringList take();

private:
    // Replaces a link (or anything but a regular file or folder) in the note's
    // place by nothing; true when no such thing is left there.
    bool clearLink() const;

    QString path_;
};

} // namespace mq
