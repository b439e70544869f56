#pragma once
#include <QString>
#include <QStringList>

namespace mq {

// Where the program keeps its files (databases, settings files, "khb.xls",
// "打印输出/"). The user's data folder, so that rebuilding or removing the
// program never deletes the data; the executable's folder only when it already
// holds "vesksjk.mdb" (a portable installation the user set up).
//
// A portable folder that cannot be written is not used: its files are carried
// to the data folder once (copyFrom() names the folder while the copy is still to
// be made) and the copy is used from then on.
class ProgramFolder {
public:
    static constexpr const char *kMarkerFile = "vesksjk.mdb";

    // The choice for this executable and this user.
    static ProgramFolder locate();
    static ProgramFolder locate(const QString &exeFolder, const QString &dataFolder);

    // The folder the program works in.
    const QString &path() const { return path_; }
    // True when that is the executable's own folder.
    bool isPortable() const { return portable_; }
    // The read-only portable folder whose files are to be copied into path()
    // before the program starts; empty when there is nothing to copy.
    const QString &copyFrom() const { return copyFrom_; }
    // Why the data folder could not be made, with the system's reason, in the
    // words told to the user; empty when it is there.
    const QString &problem() const { return problem_; }

    // Why the user's data folder cannot be known: neither XDG_DATA_HOME nor HOME
    // names a folder (both unset or empty), so the folder would be made at the
    // root of the file system. Empty when one of them is set. Told before
    // anything is written.
    static QString unknownDataHome();

    // Makes the folder `path` and the folders above it that are missing. False,
    // with the reason in `why` (the folder that could not be made and why), when
    // the system refused.
    static bool makeFolder(const QString &path, QString *why);

    // The files of a program folder that move with it, database last (its
    // presence marks a finished copy): "vesksjk.mdb", "tolmsjk.mdb", the
    // settings files "*.ini" and "khb.xls", those that exist.
    static QStringList carriedFiles(const QString &folder);

private:
    QString path_;
    QString copyFrom_;
    QString problem_;
    bool portable_ = false;
};

} // namespace mq
