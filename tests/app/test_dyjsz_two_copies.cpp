#include "app/adjustmentrow.h"
#include "app/dyjsz.h"
#include "platform/othercopynote.h"
#include "records/database.h"
#include "records/view.h"
#include "support/windowtest.h"
#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <iostream>
#include <string>

using namespace mq;
using namespace mq::test;

namespace {

// Set in the child processes this test starts: the program folder whose
// "普通打印设置" the child opens.
const char *const kCopyFolder = "MQ_TEST_DYJSZ_COPY";

QString oneLine(const QString &text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

// In a child process: a copy of the program with "普通打印设置" open, driven by
// lines on its standard input ("edit", "type <box> <text>", "save", "quit"). After
// each it writes what its windows told, one "said <text>" line each ("\n" written
// as "\\n"), then "ok".
int runAsCopy(const QString &folder)
{
    TestPlatform platform(folder);
    dyjsz window(platform);
    window.show();
    QCoreApplication::processEvents(); // the activation
    qsizetype told = 0;
    const auto answer = [&] {
        const QList<ShownMessage> &shown = platform.scripted().shown;
        for (; told < shown.size(); ++told)
            std::cout << "said " << oneLine(shown[told].message.text).toStdString() << '\n';
        std::cout << "ok" << std::endl;
    };
    answer();
    std::string line;
    while (std::getline(std::cin, line)) {
        const QStringList words = QString::fromStdString(line).split(QLatin1Char(' '));
        if (words[0] == QLatin1String("edit"))
            click(window, QStringLiteral("Command1"));
        else if (words[0] == QLatin1String("type") && words.size() == 3)
            type(window, words[1], words[2]);
        else if (words[0] == QLatin1String("save"))
            click(window, QStringLiteral("Command4"));
        else if (words[0] == QLatin1String("quit"))
            return 0;
        else
            return 2;
        answer();
    }
    return 0;
}

// A second copy of the program as the test drives it.
class Copy {
public:
    bool start(const QString &folder)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kCopyFolder), folder);
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(QCoreApplication::applicationFilePath(), {});
        return process_.waitForStarted(10000) && answer().has_value();
    }
    void send(const QString &command) { process_.write(command.toUtf8() + '\n'); }
    // What the copy told since the last answer; nothing when it gave none.
    std::optional<QStringList> answer()
    {
        QStringList said;
        for (;;) {
            while (!process_.canReadLine())
                if (!process_.waitForReadyRead(30000))
                    return std::nullopt;
            const QString line = QString::fromUtf8(process_.readLine()).chopped(1);
            if (line == QLatin1String("ok"))
                return said;
            if (line.startsWith(QLatin1String("said ")))
                said << line.mid(5).replace(QLatin1String("\\n"), QLatin1String("\n"));
        }
    }
    std::optional<QStringList> run(const QString &command)
    {
        send(command);
        return answer();
    }
    bool quit()
    {
        send(QStringLiteral("quit"));
        return process_.waitForFinished(30000) && process_.exitStatus() == QProcess::NormalExit &&
               process_.exitCode() == 0;
    }
    ~Copy()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

private:
    QProcess process_;
};

} // namespace

// Two copies of the program, each a process of its own with "普通打印设置" open on
// one program folder: a save writes only the box its window changed, into the row
// as it is at that moment, under the database's write lock.
class TestDyjszTwoCopies : public QObject {
    Q_OBJECT

    std::unique_ptr<TestPlatform> p;
    Copy a, b;

    QPair<QString, QString> stored() { return test::storedAdjustment(p->programFolder()); }
    void store(const QString &x, const QString &y) { test::storeAdjustment(p->programFolder(), x, y); }

private slots:
    void init()
    {
        p = std::make_unique<TestPlatform>();
        QVERIFY(!stored().first.isNull()); // the database made, with its row
        QVERIFY(a.start(p->programFolder()));
        QVERIFY(b.start(p->programFolder()));
    }
    void cleanup()
    {
        QVERIFY(a.quit());
        QVERIFY(b.quit());
        Database::closeAll();
        p.reset();
    }

    // A saves 打印內容上下移动, then B (in editing since before A's save)
    // 打印内容左右移动: both values stay and nobody is told. Then both change
    // 打印内容左右移动: B's later save holds and B is told, A's 上下 stays.
    void oneAfterTheOther()
    {
        QCOMPARE(a.run("edit"), QStringList());
        QCOMPARE(b.run("edit"), QStringList());
        QCOMPARE(a.run("type Text5 3"), QStringList());
        QCOMPARE(a.run("save"), QStringList());
        QCOMPARE(b.run("type Text4 2"), QStringList());
        QCOMPARE(b.run("save"), QStringList());
        QCOMPARE(stored(), (QPair<QString, QString>{"114", "171"}));

        QCOMPARE(a.run("edit"), QStringList());
        QCOMPARE(b.run("edit"), QStringList());
        QCOMPARE(a.run("type Text4 1"), QStringList());
        QCOMPARE(a.run("save"), QStringList());
        QCOMPARE(b.run("type Text4 4"), QStringList());
        QCOMPARE(b.run("save"), QStringList{otherCopySavedNote({"打印内容左右移动"})});
        QCOMPARE(stored(), (QPair<QString, QString>{"228", "171"}));
    }

    // Both press "保存" at the same moment, round after round: each keeps the value
    // of the other. Where both changed the same value, the save that came second
    // holds and is the one that says so.
    void atTheSameMoment_data()
    {
        QTest::addColumn<bool>("sameBox");
        QTest::newRow("different boxes") << false;
        QTest::newRow("the same box") << true;
    }
    void atTheSameMoment()
    {
        QFETCH(bool, sameBox);
        for (int round = 1; round <= 20; ++round) {
            store("0", "0");
            QCOMPARE(a.run("edit"), QStringList());
            QCOMPARE(b.run("edit"), QStringList());
            QCOMPARE(a.run(QStringLiteral("type %1 %2").arg(sameBox ? "Text4" : "Text5").arg(round)), QStringList());
            QCOMPARE(b.run(QStringLiteral("type Text4 %1").arg(-round)), QStringList());
            a.send("save");
            b.send("save");
            const std::optional<QStringList> toldA = a.answer();
            const std::optional<QStringList> toldB = b.answer();
            QVERIFY(toldA && toldB);
            const QString x = QString::number(-57 * round), yours = QString::number(57 * round);
            if (!sameBox) {
                QCOMPARE(stored(), (QPair<QString, QString>{x, yours}));
                QCOMPARE(*toldA, QStringList());
                QCOMPARE(*toldB, QStringList());
                continue;
            }
            // One was told, and its value holds.
            const QStringList note{otherCopySavedNote({"打印内容左右移动"})};
            QVERIFY2((*toldA == note) != (*toldB == note), qPrintable(QStringLiteral("round %1").arg(round)));
            QVERIFY(toldA->isEmpty() || *toldA == note);
            QVERIFY(toldB->isEmpty() || *toldB == note);
            QCOMPARE(stored(), (QPair<QString, QString>{*toldA == note ? yours : x, "0"}));
        }
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kCopyFolder))
        return runAsCopy(qEnvironmentVariable(kCopyFolder));
    TestDyjszTwoCopies t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_dyjsz_two_copies.moc"
