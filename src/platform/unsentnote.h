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
// leaving what it leads to as it is. A note of another user (as root, in a
// user's folder) is neither read, nor removed, nor replaced. A note larger than
// the program ever reads (kMaxSize) is not read: it is moved aside under a name
// of its own and told, never left to be passed over at every start.
//
// A note that cannot be written leaves the pages unnamed at the next start: the
// end then says on standard error which files they are and why.
//
// The same kind of note, under kRunsFileName, keeps what the runs that program
// end stopped had done (a line or two each), told at the next start as well.
class UnsentNote {
public:
    static constexpr const char *kFileName = "上次退出时未打印.txt";
    static constexpr const char *kRunsFileName = "上次退出时中断的打印.txt";
    static constexpr qint64 kMaxSize = 1024 * 1024;

    explicit UnsentNote(const QString &outputFolder, const char *fileName = kFileName);
    QString path() const { return path_; }

    // Adds `files` after the pages already noted. False when the note could not
    // be written (the log says why, and standard error names the files).
    bool add(const QStringList &files);
    // The files noted (native separators), and the note removed: read and removed
    // as one, so that a copy ending meanwhile adds its pages to a new note. None
    // when there is no note, it could not be read or locked (told at a later
    // start), something else than a regular file stands in its place, it is
    // another user's, or it is too large (see trouble()).
    QStringList take();
    // What the last take() found wrong with the note and did about it, for the
    // user (a note too large, moved aside); empty when nothing.
    QString trouble() const { return trouble_; }

private:
    // Replaces a link (or anything but a regular file or folder) in the note's
    // place by nothing; true when no such thing is left there.
    bool clearLink() const;
    // The note, larger than what is read, moved to a free name beside it (never
    // over another file); the new path, or empty when it could not be moved.
    QString moveAside() const;
    // Why the note in its place may not be touched by this user; empty when it may.
    QString notOurs() const;
    // Standard error: `files` were not noted, and why.
    void sayUnnoted(const QStringList &files, const QString &why) const;

    QString path_;
    QString trouble_;
};

} // namespace mq
