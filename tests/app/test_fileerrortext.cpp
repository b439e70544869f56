/*
 * Checks how FileErrorText turns Qt file error codes into Chinese text: first the plain mapping
 * from code to text, then the writing and reading variants, which also take a path and use it to
 * name a closer cause. Their paths lie in a fresh temporary folder, so a file or folder meant to
 * be missing is missing.
 */
#include "app/fileerrortext.h"
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace mq;

class TestFileErrorText : public QObject {
    Q_OBJECT

private slots:
    // Every error Qt can report has its own Chinese text.
    void everyErrorHasAText()
    {
        QSet<QString> texts;
        for (int e = QFileDevice::ReadError; e <= QFileDevice::CopyError; ++e) {
            const QString t = FileErrorText::of(QFileDevice::FileError(e));
            // A text for an unknown error fails here, and so does an English one, since the first
            // character must be Han.
            QVERIFY2(!t.isEmpty() && !t.contains("未知") && t.at(0).script() == QChar::Script_Han, qPrintable(t));
            texts << t;
        }
        // The codes run from 1 without a gap, so the value of CopyError is also their number; two
        // codes sharing a text would leave the set smaller.
        QCOMPARE(texts.size(), int(QFileDevice::CopyError));
        QCOMPARE(FileErrorText::of(QFileDevice::NoError), QString());
    }

    void writingNamesTheCause_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("error");
        QTest::addColumn<qint64>("needed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << "no/such/x.mdb" << int(QFileDevice::OpenError) << qint64(0) << "不存在";
        QTest::newRow("disk full") << "x.mdb" << int(QFileDevice::ResourceError) << qint64(0) << "磁盘已满";
        // No test disk has 2^60 bytes free, so a bare WriteError is told as a full disk; with 0
        // bytes needed, as in the next row, it stays a write error.
        QTest::newRow("more than the disk holds")
            << "x.mdb" << int(QFileDevice::WriteError) << (qint64(1) << 60) << "磁盘已满";
        QTest::newRow("plain write error") << "x.mdb" << int(QFileDevice::WriteError) << qint64(0) << "写入文件时出错";
    }
    void writingNamesTheCause()
    {
        QFETCH(QString, target);
        QFETCH(int, error);
        QFETCH(qint64, needed);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString why = FileErrorText::writing(QFileDevice::FileError(error), dir.filePath(target), needed);
        QVERIFY2(why.contains(reason), qPrintable(why));
    }

    void readingNamesTheCause()
    {
        QTemporaryDir dir;
        QCOMPARE(FileErrorText::reading(QFileDevice::OpenError, dir.filePath("gone")), QString("文件不存在"));
    }
};

QTEST_GUILESS_MAIN(TestFileErrorText)
#include "test_fileerrortext.moc"
