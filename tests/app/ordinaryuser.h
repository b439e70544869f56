#pragma once
// Root ignores the mode bits that make a file or folder read-only. A test that
// needs them, run as root, runs itself again as the unprivileged user 65534
// and passes when that run passes.
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QList>
#include <QPair>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace mq::test {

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
