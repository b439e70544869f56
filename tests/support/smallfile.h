#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace mq::test {

// Writes `bytes` to `path`, replacing what it held; the test fails where it cannot.
inline void put(const QString &path, const QByteArray &bytes = "x")
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// What `path` holds; empty where it cannot be read.
inline QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace mq::test
