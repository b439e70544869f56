#pragma once
// Root ignores the mode bits that make a file or folder read-only. A test that
// needs them, run as root, runs itself again as the unprivileged user 65534
// and passes when that run passes.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QList>
#include <QPair>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace mq::test {

// What a run as the ordinary user is handed: environment variables naming files
// its parent prepared where that user can read them. The checkout itself may lie
// in a folder only its owner may enter, so that run never reads from it.
inline QProcessEnvironment &handedToOrdinaryUser()
{
    static QProcessEnvironment handed;
    return handed;
}

// Makes `folder` and the files in it readable by every user and hands its path to
// a run as the ordinary user under `variable`. The folder must lie in a place
// that user can reach (the system's temporary folder).
inline bool handToOrdinaryUser(const QString &variable, const QString &folder)
{
    const auto readable = [](const QString &path, mode_t mode) {
        return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    };
    if (!readable(folder, 0755))
        return false;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files))
        if (!readable(dir.filePath(name), 0644))
            return false;
    handedToOrdinaryUser().insert(variable, folder);
    return true;
}

// Runs the current test function (and data row) of this executable as user
// 65534; the output of that run in *output.
inline bool runAsOrdinaryUser(QString *output)
{
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    QString function = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        function += QLatin1Char(':') + QString::fromUtf8(QTest::currentDataTag());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), QDir::tempPath());
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    const QProcessEnvironment &handed = handedToOrdinaryUser();
    for (const QString &name : handed.keys())
        env.insert(name, handed.value(name));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(setpriv, {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                          QStringLiteral("--clear-groups"), QCoreApplication::applicationFilePath(), function});
    const bool finished = child.waitForFinished(60000);
    *output = QString::fromLocal8Bit(child.readAll());
    return finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

// Takes the write permission from files and folders, and gives it back when it
// goes (so that the temporary folders holding them can be removed).
class WriteProtection {
public:
    WriteProtection() = default;
    WriteProtection(const WriteProtection &) = delete;
    WriteProtection &operator=(const WriteProtection &) = delete;
    ~WriteProtection() { release(); }

    bool add(const QString &path)
    {
        struct stat st;
        const QByteArray name = QFile::encodeName(path);
        if (::stat(name.constData(), &st) != 0 || ::chmod(name.constData(), st.st_mode & 0555) != 0)
            return false;
        taken_.append({name, st.st_mode & 07777});
        return true;
    }
    void release()
    {
        for (const auto &[name, mode] : taken_)
            ::chmod(name.constData(), mode);
        taken_.clear();
    }

private:
    QList<QPair<QByteArray, mode_t>> taken_;
};

} // namespace mq::test

// At the top of a test that needs the mode bits: as root, the test runs as an
// ordinary user in a child process and this run only reports its result.
#define MQ_RUN_AS_ORDINARY_USER()                                                                                  \
    do {                                                                                                           \
        if (geteuid() == 0) {                                                                                      \
            if (QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())                               \
                QSKIP("running as root without setpriv: root ignores the mode bits");                              \
            QString output;                                                                                        \
            QVERIFY2(mq::test::runAsOrdinaryUser(&output), qPrintable(output));                                    \
            return;                                                                                                \
        }                                                                                                          \
    } while (0)
