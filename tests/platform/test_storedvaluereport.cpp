#include "platform/storedvaluereport.h"
#include <QDir>
#include <QTest>

using namespace mq;

namespace {

// `n` damaged offsets of stkd.ini, the k-th in the box "寄件人 <k>" under "text<k>".
StoredValueReport damaged(int n)
{
    StoredValueReport r = StoredValueReport::forFile(QStringLiteral("/data/stkd.ini"));
    for (int k = 1; k <= n; ++k)
        r.values << UnusableValue{QStringLiteral("寄件人 %1").arg(k), QStringLiteral("text%1").arg(k),
                                  QStringLiteral("x%1").arg(k), QStringLiteral("0")};
    return r;
}

} // namespace

// The one message that tells what a window could not use of its settings file or
// layout row.
class TestStoredValueReport : public QObject {
    Q_OBJECT

private slots:
    // At most five boxes by name, then how many more; every value in the detail.
    void namesFiveAndCountsTheRest_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        const QString head = QStringLiteral("设置文件 stkd.ini 中有 %1 项的值不可用（损坏或超出范围），打印时按默认值处理：\n");
        const QString names = QStringLiteral("寄件人 1（stkd.ini 中 text1）\n寄件人 2（stkd.ini 中 text2）\n"
                                             "寄件人 3（stkd.ini 中 text3）\n寄件人 4（stkd.ini 中 text4）\n"
                                             "寄件人 5（stkd.ini 中 text5）\n");
        const QString foot = QStringLiteral("按“保存”之前，这些值不会被改写。请检查这些数值，按“保存”后写入文件。");
        QTest::newRow("one") << 1 << head.arg(1) + QStringLiteral("寄件人 1（stkd.ini 中 text1）\n") + foot;
        QTest::newRow("five") << 5 << head.arg(5) + names + foot;
        QTest::newRow("six") << 6 << head.arg(6) + names + QStringLiteral("等 1 项。\n") + foot;
        QTest::newRow("thirty-six") << 36 << head.arg(36) + names + QStringLiteral("等 31 项。\n") + foot;
    }
    void namesFiveAndCountsTheRest()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        const Message m = storedValueMessage(damaged(count), QStringLiteral("申通快递"));
        QCOMPARE(m.text, text);
        QCOMPARE(m.title, QStringLiteral("申通快递"));
        QCOMPARE(m.icon, MsgIcon::Exclamation);
        QCOMPARE(m.buttons, MsgButtons::Ok);
        const QStringList detail = m.detail.split(QLatin1Char('\n'));
        QCOMPARE(detail.size(), count + 1);
        QCOMPARE(detail.first(), QStringLiteral("文件位置：%1").arg(QDir::toNativeSeparators("/data/stkd.ini")));
        QCOMPARE(detail.last(), QStringLiteral("寄件人 %1（stkd.ini 中 text%1）的值“x%1”不可用，按 0 处理").arg(count));
    }

    // The message ends with what to do: where the values are checked, where the
    // report knows it, and that "保存" writes them.
    void endsWithWhatToDo_data()
    {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("todo");
        QTest::addColumn<QString>("last");
        QTest::newRow("offsets tab") << "申通快递打印设置" << ""
                                     << "按“保存”之前，这些值不会被改写。请在“申通快递打印设置”中检查这些数值，"
                                        "按“保存”后写入文件。";
        QTest::newRow("envelope settings") << "标准信封打印设置" << ""
                                           << "按“保存”之前，这些值不会被改写。请在“标准信封打印设置”中检查这些数值，"
                                              "按“保存”后写入文件。";
        QTest::newRow("place unknown") << "" << ""
                                       << "按“保存”之前，这些值不会被改写。请检查这些数值，按“保存”后写入文件。";
        // Values saved in another window, or in a file the program only reads: the
        // report's own words, in place of the sentences about saving.
        const QString elsewhere = "按“保存”之前，这些值不会被改写。请在主窗口的“普通打印设置”中按“修改”检查这些数值，按“保存”后写入数据库。";
        QTest::newRow("another window") << "申通快递打印设置" << elsewhere << elsewhere;
        const QString onlyRead = "本程序只读取这个文件，从不改写它；请换用数值正确的 tolmsjk.mdb。";
        QTest::newRow("only read") << "" << onlyRead << onlyRead;
    }
    void endsWithWhatToDo()
    {
        QFETCH(QString, place);
        QFETCH(QString, todo);
        QFETCH(QString, last);
        for (int count : {1, 7}) {
            StoredValueReport r = damaged(count);
            r.editPlace = place;
            r.todo = todo;
            const Message m = storedValueMessage(r, QStringLiteral("申通快递"));
            QCOMPARE(m.text.split(QLatin1Char('\n')).last(), last);
        }
        // A file that could not be read says its own remedy, whatever the place.
        StoredValueReport r = StoredValueReport::forFile(QStringLiteral("/data/stkd.ini"));
        r.unusableFile = QStringLiteral("是一个文件夹，不是文件");
        r.editPlace = place;
        QVERIFY(storedValueMessage(r, QStringLiteral("申通快递")).text.endsWith(QStringLiteral("请先把它移走或删除。")));
    }

    // A key no box shows is named by its key; a row's field by its table; a long
    // stored text is cut to 20 characters.
    void namesAndStoredTexts_data()
    {
        QTest::addColumn<bool>("row");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("line");
        QTest::newRow("key without a box") << false << "" << "x" << "stkd.ini 中 text9"
                                           << "stkd.ini 中 text9 的值“x”不可用，按 0 处理";
        QTest::newRow("row field") << true << "发件人姓名 左右" << "1e300" << "发件人姓名 左右（tytolmb 表的 text9 字段）"
                                   << "发件人姓名 左右（tytolmb 表的 text9 字段）的值“1e300”不可用，按 0 处理";
        QTest::newRow("long stored text") << false << "" << QString(30, QChar(0x5B57)) << "stkd.ini 中 text9"
                                          << "stkd.ini 中 text9 的值“" + QString(20, QChar(0x5B57)) + "…”不可用，按 0 处理";
    }
    void namesAndStoredTexts()
    {
        QFETCH(bool, row);
        QFETCH(QString, box);
        QFETCH(QString, stored);
        QFETCH(QString, name);
        QFETCH(QString, line);
        StoredValueReport r = row ? StoredValueReport::forRow(QStringLiteral("/data/vesksjk.mdb"), QStringLiteral("tytolmb"))
                                  : StoredValueReport::forFile(QStringLiteral("/data/stkd.ini"));
        r.values << UnusableValue{box, QStringLiteral("text9"), stored, QStringLiteral("0")};
        QCOMPARE(unusableValueName(r, r.values.first()), name);
        const Message m = storedValueMessage(r, QStringLiteral("t"));
        QVERIFY2(m.text.contains(QLatin1Char('\n') + name + QLatin1Char('\n')), qPrintable(m.text));
        QVERIFY2(m.text.startsWith(row ? QStringLiteral("数据库 vesksjk.mdb 的 tytolmb 表中有 1 项")
                                       : QStringLiteral("设置文件 stkd.ini 中有 1 项")),
                 qPrintable(m.text));
        QCOMPARE(m.detail.split(QLatin1Char('\n')).last(), line);
    }

    // A file that cannot serve: what it is, that the window goes on with its
    // defaults and leaves the file alone; the detail says where it is.
    void unusableFile()
    {
        StoredValueReport r = StoredValueReport::forFile(QStringLiteral("/data/pldy.ini"));
        r.unusableFile = QStringLiteral("是一个文件夹，不是文件");
        QVERIFY(!r.isEmpty());
        const Message m = storedValueMessage(r, QStringLiteral("批量打印"));
        QCOMPARE(m.text, QStringLiteral("设置文件 pldy.ini 是一个文件夹，不是文件，没有读取。\n"
                                        "本窗口按默认值工作，也不会改写这个文件；要保存设置，请先把它移走或删除。"));
        QCOMPARE(m.detail, QStringLiteral("文件位置：%1").arg(QDir::toNativeSeparators("/data/pldy.ini")));
        QVERIFY(StoredValueReport::forFile(QStringLiteral("/data/pldy.ini")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestStoredValueReport)
#include "test_storedvaluereport.moc"
