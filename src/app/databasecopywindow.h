#pragma once
#include "platform/pendingfile.h"
#include "ui/formwindow.h"

namespace mq {

// Copies the main database file as a whole: out to a file the user chooses
// (backup) or from such a file back over it (restore). The copy goes through a
// temporary file and a rename, so a failed copy never leaves a half-written file.
// A restore holds the database's write lock (ReplacementLock) from before the copy
// until the new file stands in place, and is refused while another program writes.
// A backup holds its read lock while the bytes are read, so no commit tears it,
// and takes the copy's place only once it passes PRAGMA quick_check.
class DatabaseCopyWindow : public FormWindow {
    Q_OBJECT
public:
    enum class Direction { Backup, Restore };

    struct Spec {
        const char *formName;
        QString caption;
        Direction direction;
        ControlTable controls;
        const char *pathBox;    // the visible box for the chosen file
        const char *fixedBox;   // the hidden box with the main database file
        const char *chooseButton;
        QString startCaption;   // "开始备份"
        QString busyCaption;    // "正在备份..."
        QString doneText;       // "数据备份完成!!"
    };

    DatabaseCopyWindow(Platform &platform, const Spec &spec, QWidget *parent);

    // Copies source over target atomically. Returns an empty text on success,
    // else what failed. `progress` receives 0..10000; `check` looks at the
    // complete copy before it takes the target's place (PendingFile::commit).
    static QString copyFile(const QString &source, const QString &target, const std::function<void(int)> &progress,
                            const PendingFile::Check &check = {});

private:
    void choose();
    void start();
    QString sourcePath() const;
    QString targetPath() const;
    void fail(const QString &why);

    const Spec &spec_;
};

} // namespace mq
