#pragma once
#include <QProcess>
#include <QString>

// MQ_SECOND_COPY, the helper's path, is given by the build to the tests that use it.

namespace mq::test {

// Another copy of the program on the same program folder (tests/app/helpers/second_copy.cpp).
class SecondCopy {
public:
    explicit SecondCopy(const QString &folder)
    {
        process_.start(QStringLiteral(MQ_SECOND_COPY), {folder});
        ready_ = readLine();
    }
    ~SecondCopy()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.write("quit\n");
        if (!process_.waitForFinished(5000))
            process_.kill();
        process_.waitForFinished(5000);
    }
    SecondCopy(const SecondCopy &) = delete;
    SecondCopy &operator=(const SecondCopy &) = delete;

    // "ready " and the customers it listed at its start.
    const QString &ready() const { return ready_; }
    // Its answer to one command.
    QString ask(const QString &command)
    {
        send(command);
        return readLine();
    }
    // A command whose answer is read later (readLine), while the test goes on.
    void send(const QString &command)
    {
        process_.write((command + QLatin1Char('\n')).toUtf8());
        process_.waitForBytesWritten(5000);
    }
    QString readLine()
    {
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(10000))
                return QStringLiteral("(no answer: %1)").arg(QString::fromLocal8Bit(process_.readAllStandardError()));
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

private:
    QProcess process_;
    QString ready_;
};

} // namespace mq::test
