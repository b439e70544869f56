// What a window reads back from its settings file or layout row: a damaged or
// foreign value is told once when the window opens, in one message naming the file
// and the box with its key; the page prints as if the key held 0 (offsets) or the
// default size; nothing is written back. A file that cannot serve at all (a pipe, a
// device, a folder, a huge file, no text) is told once the same way, never waited
// on, and the window works with its defaults.
#include "envelopes/envelopefixture.h"
#include "envelopes/envelopesettings.h"
#include "printing/fontalias.h"
#include "platform/qtdialogs.h"
#include "records/database.h"
#include "records/databasefiles.h"
#include "support/windows/carrierwindows.h"
#include "support/windows/windowfixture.h"
#include <QAbstractButton>
#include <QApplication>
#include <QLibraryInfo>
#include <QScopeGuard>
#include <QTranslator>
#include <QCryptographicHash>
#include <QDir>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QStringEncoder>
#include <QTextEdit>
#include <sys/stat.h>
#include <unistd.h>
#include <QSqlQuery>

using namespace mq;
using namespace mq::test;

namespace {

bool seedAll(TestPlatform &p)
{
    const QString folder = p.programFolder();
    return seedSender(folder) && seedCustomers(folder) && seedGeneral(folder) &&
           seedSecondDatabase(folder, kCustomers, "0", "0");
}

// Where each text printed, as "text@x,y/size".
QStringList placesOf(const QList<PrintRecord> &records)
{
    QStringList out;
    for (const PrintRecord &r : records)
        out << QStringLiteral("%1@%2,%3/%4").arg(r.text).arg(r.x).arg(r.y).arg(r.fontSize);
    return out;
}

// Replaces what is at `path` with something no settings file should be.
bool makeStrangeFile(const QString &path, const QString &kind)
{
    const QByteArray name = QFile::encodeName(path);
    QFile::remove(path);
    const auto write = [&path](const QByteArray &bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(name.constData(), 0644) == 0;
    if (kind == QLatin1String("link to /dev/zero"))
        return ::symlink("/dev/zero", name.constData()) == 0;
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    if (kind == QLatin1String("50 MB")) // sparse
        return write("[MyApp]\ntext58=57\n") && ::truncate(name.constData(), 50 << 20) == 0;
    if (kind == QLatin1String("NUL bytes"))
        return write(QByteArray("[MyApp]\ntext58=57\n") + QByteArray(2, '\0'));
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return write(utf16.encode(QStringLiteral("[MyApp]\r\ntext58=57\r\n")));
}

// What is at `path`, to tell whether anything changed it: its kind, size, inode,
// modification time and, for a small file, its bytes.
QString fileState(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("absent");
    QString state = QStringLiteral("%1 %2 %3 %4.%5")
                        .arg(st.st_mode)
                        .arg(st.st_size)
                        .arg(st.st_ino)
                        .arg(st.st_mtim.tv_sec)
                        .arg(st.st_mtim.tv_nsec);
    if (S_ISLNK(st.st_mode))
        state += QStringLiteral(" -> ") + QFile::symLinkTarget(path);
    else if (S_ISDIR(st.st_mode))
        state += QStringLiteral(" [") +
                 QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).join(',') +
                 QLatin1Char(']');
    else if (S_ISREG(st.st_mode) && st.st_size < (1 << 20))
        state += QLatin1Char(' ') + QString::fromLatin1(fileBytes(path).toHex());
    return state;
}

// The process's resident memory.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * ::sysconf(_SC_PAGESIZE);
}

// The keys the envelope window reads, in its order.
QStringList envelopeKeys()
{
    QStringList keys;
    for (const DefaultedKey &k : envelopeSettingsReadOrder())
        keys << QString::fromLatin1(k.key);
    return keys;
}

// The box is within a 1024 x 768 screen, its "确定" shown within it.
void expectOkOnScreen(QMessageBox &box)
{
    QVERIFY2(box.width() <= 1024 && box.height() <= 768,
             qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
    QAbstractButton *ok = box.button(QMessageBox::Ok);
    QVERIFY(ok && ok->isVisible());
    QCOMPARE(ok->text(), QStringLiteral("确定"));
    const QRect place(ok->mapTo(&box, QPoint(0, 0)), ok->size());
    QVERIFY2(box.rect().contains(place), qPrintable(QStringLiteral("%1,%2").arg(place.bottom()).arg(box.height())));
}

} // namespace

class TestStoredNumbers : public WindowTest {
    Q_OBJECT

public:
    TestStoredNumbers() : WindowTest(seedAll) {}

private:
    // Opens the window, answers what it tells, prints with its print button.
    QList<PrintRecord> openAndPrint(const QString &form, const QString &button)
    {
        open(form);
        settle();
        return printWith(button);
    }

    // The page as the window prints it with nothing stored; the window is closed
    // again and what it said forgotten.
    QStringList pageWithNothingStored(const QString &form, const QString &button)
    {
        const QStringList page = placesOf(openAndPrint(form, button));
        w.reset();
        p->scripted().shown.clear();
        return page;
    }

    // How many messages shown name `what`, and the last of them.
    int toldAbout(const QString &what) const
    {
        int n = 0;
        for (const ShownMessage &m : p->scripted().shown)
            if (m.message.text.contains(what))
                ++n;
        return n;
    }
    const Message &told(const QString &what) const
    {
        static const Message none;
        for (qsizetype i = p->scripted().shown.size() - 1; i >= 0; --i)
            if (p->scripted().shown.at(i).message.text.contains(what))
                return p->scripted().shown.at(i).message;
        return none;
    }

private slots:
    void damagedValueIsToldAndPrintsAsZeroOrDefault_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("file"); // a settings file, or "" for the layout row
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("print");
        QTest::addColumn<QString>("box"); // as the message names it; "" for a key without a box
        QTest::addColumn<QString>("tab"); // the tab where the values are checked and saved
        const struct {
            const char *form, *file, *key, *stored, *holder, *held, *print, *box, *tab;
        } rows[] = {
            // A value that moves one printed item alone: by that item as the print's
            // question names it, and its axis.
            {"stkd", "stkd.ini", "text58", "1e400", "Text58", "0", "Command3", "寄件人姓名 左右", "申通快递打印设置"},
            {"stkd", "stkd.ini", "text76", "-1.797e308", "Text76", "0", "Command3", "收件人姓名 左右", "申通快递打印设置"},
            {"stkd", "stkd.ini", "text19", "abc", "Text19", "0", "Command3", "寄件人 始发地 左右", "申通快递打印设置"},
            {"stkd", "stkd.ini", "text61", "abc", "Text61", "0", "Command3", "寄件人签名 左右", "申通快递打印设置"},
            {"zjsdsyd", "zjsdsyd.ini", "text67", "abc", "Text67", "0", "Command3", "收件人 地址 上下",
             "宅急送代收运单打印位置调整"},
            {"sfkd", "sfsy.ini", "text42", "999999", "Text42", "11", "Command3", "寄件人 字号", "顺丰速运打印设置"},
            {"sfkd", "sfsy.ini", "text48", "0.001", "Text48", "11", "Command3", "托寄物内容 字号", "顺丰速运打印设置"},
            {"pldy", "pldy.ini", "text16", "1e309", "Text16", "0", "Command1", "收件人 公司名称 左右", "批量打印设置"},
            {"pldy", "pldy.ini", "text18", "100000", "Text18", "11", "Command1", "公司名称 字号", "批量打印设置"},
            {"pldy", "pldy.ini", "text21", "-5", "Text21", "11", "Command1", "地址 字号", "批量打印设置"},
            {"fivetolm", "mqnsoft.ini", "text35", "99999999", "Text35", "0", "Command1", "收件人公司名称 左右",
             "标准信封打印设置"},
            {"fivetolm", "mqnsoft.ini", "text39", "0", "Text39", "12", "Command1", "收件人字号", "标准信封打印设置"},
            // The own-company switch: the sender block still prints.
            {"fivetolm", "mqnsoft.ini", "text74", "x", "Text74", "1", "Command1", "“打印本司信息”的选择",
             "标准信封打印设置"},
            {"fivetolm", "mqnsoft.ini", "text74", "", "Text74", "1", "Command1", "“打印本司信息”的选择",
             "标准信封打印设置"},
            {"tytolmgn", "", "fjrxml", "1e300", "Text32", "0", "Command3", "寄件人 左右",
             "通用快递打印（国内）打印机设置"},
        };
        for (const auto &r : rows)
            QTest::addRow("%s %s=%s", r.form, r.key, r.stored) << r.form << r.file << r.key << r.stored << r.holder
                                                               << r.held << r.print << QString::fromUtf8(r.box)
                                                               << QString::fromUtf8(r.tab);
    }
    void damagedValueIsToldAndPrintsAsZeroOrDefault()
    {
        QFETCH(QString, form);
        QFETCH(QString, file);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, holder);
        QFETCH(QString, held);
        QFETCH(QString, print);
        QFETCH(QString, box);
        QFETCH(QString, tab);

        const QStringList clean = pageWithNothingStored(form, print);
        QVERIFY(!clean.isEmpty());

        const QString path = file.isEmpty() ? Database::path(folder(), DbFile::Main) : programFile(*p, file);
        if (file.isEmpty()) {
            QVERIFY(setLayout(folder(), QStringLiteral("tytolmb"), {{key, stored}}));
        } else {
            QVERIFY(writeFile(path, {QStringLiteral("[MyApp]"), key + QLatin1Char('=') + stored}));
        }
        const QByteArray before = file.isEmpty() ? QByteArray() : fileBytes(path);

        const QStringList damaged = placesOf(openAndPrint(form, print));
        // Told once, in one message naming where the value is kept, its box and its key.
        const QString source = file.isEmpty() ? QStringLiteral("数据库 vesksjk.mdb 的 tytolmb 表") : "设置文件 " + file + " ";
        const QString place =
            file.isEmpty() ? QStringLiteral("tytolmb 表的 %1 字段").arg(key) : QStringLiteral("%1 中 %2").arg(file, key);
        const QString named = box.isEmpty() ? place : QStringLiteral("%1（%2）").arg(box, place);
        QCOMPARE(toldAbout(file.isEmpty() ? QStringLiteral("tytolmb") : file), 1);
        const Message &m = told(file.isEmpty() ? QStringLiteral("tytolmb") : file);
        QCOMPARE(m.text, QStringLiteral("%1中有 1 项的值不可用（损坏或超出范围），打印时按默认值处理：\n%2\n"
                                        "按“保存”之前，这些值不会被改写。请在“%3”中检查这些数值，按“保存”后写入文件。")
                             .arg(source, named, tab));
        // A name ending in a key (no box) is followed by a blank.
        QCOMPARE(m.detail, QStringLiteral("文件位置：%1\n%2%3的值“%4”不可用，按 %5 处理")
                               .arg(QDir::toNativeSeparators(path), named, box.isEmpty() ? " " : "", stored, held));
        QCOMPARE(m.title, w->windowTitle());
        QCOMPARE(m.icon, MsgIcon::Exclamation);
        // Every value named as the user knows it; its key only in brackets, for
        // someone who edits the file.
        QString outsideBrackets = m.text;
        outsideBrackets.remove(QRegularExpression(QStringLiteral("（[^）]*）")));
        QVERIFY2(!outsideBrackets.contains(QRegularExpression(QStringLiteral("(?i)text\\d+"))), qPrintable(m.text));
        QVERIFY2(!outsideBrackets.contains(key), qPrintable(m.text));
        if (!holder.isEmpty() && w->control(holder))
            QCOMPARE(w->text(holder), held);
        // The page is the page of a key that holds 0 or the default size.
        QCOMPARE(damaged, clean);
        // Opening again after a picker would not tell it again.
        w->activate();
        QCOMPARE(toldAbout(key), 1);
        // Nothing was written back.
        if (file.isEmpty())
            QCOMPARE(layoutValue(folder(), QStringLiteral("tytolmb"), key), stored);
        else
            QCOMPARE(fileBytes(path), before);
    }

    // Whatever stands in a settings file's place: the window opens and activates at
    // once, reads nothing without bound, tells once what the file is, works with
    // its defaults, and leaves the file as it was, a save included.
    void strangeSettingsFileIsToldOnce_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("print");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("what");
        const struct {
            const char *form, *file, *print, *save;
        } windows[] = {
            {"stkd", "stkd.ini", "Command3", "Command13"},
            {"sfkd", "sfsy.ini", "Command3", "Command10"},
            {"fivetolm", "mqnsoft.ini", "Command1", "Command11"},
            {"pldy", "pldy.ini", "Command1", "Command3"},
        };
        const struct {
            const char *kind, *what;
        } kinds[] = {
            {"fifo", "是一个管道（FIFO），不是普通文件"},
            {"link to /dev/zero", "是一个设备（字符设备），不是普通文件"},
            {"folder", "是一个文件夹，不是文件"},
            {"50 MB", "有 52428800 字节，超过上限（1048576 字节），不是程序的文件"},
            {"NUL bytes", "不是文本文件（含有空字符，或是 UTF-16 等其他编码）"},
            {"UTF-16", "不是文本文件（含有空字符，或是 UTF-16 等其他编码）"},
        };
        for (const auto &wi : windows)
            for (const auto &k : kinds)
                QTest::addRow("%s %s", wi.form, k.kind) << wi.form << wi.file << wi.print << wi.save << k.kind
                                                        << QString::fromUtf8(k.what);
    }
    void strangeSettingsFileIsToldOnce()
    {
        QFETCH(QString, form);
        QFETCH(QString, file);
        QFETCH(QString, print);
        QFETCH(QString, save);
        QFETCH(QString, kind);
        QFETCH(QString, what);

        const QStringList clean = pageWithNothingStored(form, print);
        QVERIFY(!clean.isEmpty());

        const QString path = programFile(*p, file);
        QVERIFY(makeStrangeFile(path, kind));
        const QString before = fileState(path);

        const qint64 memoryBefore = residentBytes();
        QElapsedTimer clock;
        clock.start();
        open(form);
        settle();
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(residentBytes() - memoryBefore < 200LL * 1024 * 1024);

        QCOMPARE(p->scripted().shown.size(), 1);
        const Message &m = p->scripted().shown.first().message;
        QCOMPARE(m.text, QStringLiteral("设置文件 %1 %2，没有读取。\n"
                                        "本窗口按默认值工作，也不会改写这个文件；要保存设置，请先把它移走或删除。")
                             .arg(file, what));
        QCOMPARE(m.detail, QStringLiteral("文件位置：%1").arg(QDir::toNativeSeparators(path)));
        QCOMPARE(m.title, w->windowTitle());
        QCOMPARE(m.icon, MsgIcon::Exclamation);
        // The page of a window without its file.
        QCOMPARE(placesOf(printWith(print)), clean);
        // Told once: not again at the next activation.
        w->activate();
        QCOMPARE(toldAbout(QStringLiteral("没有读取")), 1);
        QCOMPARE(fileState(path), before);
        // A save is refused and says so; the file stays as it was.
        p->scripted().shown.clear();
        click(*w, save);
        QCOMPARE(p->scripted().shown.size(), 1);
        QVERIFY2(p->scripted().shown.first().message.text.contains(QDir::toNativeSeparators(path)),
                 qPrintable(p->scripted().shown.first().message.text));
        QCOMPARE(fileState(path), before);
    }

    // The longest accounts still fit a 1024 x 768 screen with "确定" on it: every
    // field of the general window's row, and every key of a settings file, damaged.
    void longestAccountFitsTheScreen_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("table"); // the layout row, or "" for the settings file
        QTest::addColumn<int>("count");
        QTest::newRow("tytolmgj row") << "tytolmgj" << "tytolmbgj" << 36;
        QTest::newRow("tytolmgn row") << "tytolmgn" << "tytolmb" << 32;
        QTest::newRow("stkd.ini") << "stkd" << "" << 0;
        QTest::newRow("mqnsoft.ini") << "fivetolm" << "" << 0;
    }
    void longestAccountFitsTheScreen()
    {
        QFETCH(QString, form);
        QFETCH(QString, table);
        QFETCH(int, count);
        open(form);
        QStringList keys;
        if (!table.isEmpty()) {
            QHash<QString, QString> bad;
            for (const LayoutField &f : tableSpec(*w).fields)
                bad.insert(QString::fromLatin1(f.field), QStringLiteral("坏%1").arg(bad.size()));
            QCOMPARE(bad.size(), count);
            w.reset();
            QVERIFY(setLayout(folder(), table, bad));
        } else {
            keys = form == QLatin1String("fivetolm") ? envelopeKeys() : layoutKeys(*w);
            QStringList lines{QStringLiteral("[MyApp]")};
            for (const QString &k : keys)
                lines << k + QStringLiteral("=x");
            w.reset();
            QVERIFY(writeFile(programFile(*p, form == QLatin1String("fivetolm") ? "mqnsoft.ini" : form + ".ini"), lines));
        }
        p->scripted().shown.clear();
        open(form);
        settle();
        QCOMPARE(p->scripted().shown.size(), 1);
        const Message m = p->scripted().shown.first().message;
        const QStringList lines = m.text.split(QLatin1Char('\n'));
        const int bad = m.detail.count(QStringLiteral("不可用"));
        if (count)
            QCOMPARE(bad, count);
        QVERIFY2(bad > kMaxNamedValues, qPrintable(m.detail));
        // The source and the count, five boxes, the rest as a number, the save.
        QCOMPARE(lines.size(), 1 + kMaxNamedValues + 2);
        QVERIFY2(lines.first().endsWith(QStringLiteral("中有 %1 项的值不可用（损坏或超出范围），打印时按默认值处理：").arg(bad)),
                 qPrintable(lines.first()));
        QCOMPARE(lines.at(kMaxNamedValues + 1), QStringLiteral("等 %1 项。").arg(bad - kMaxNamedValues));
        QCOMPARE(m.detail.split(QLatin1Char('\n')).size(), 1 + bad);

        // As the program shows it: its font and the Chinese button texts.
        QTranslator chinese;
        QVERIFY(chinese.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&chinese);
        const QFont appFont = QApplication::font();
        QFont font(resolveFontFamily(QStringLiteral("宋体")));
        font.setPointSizeF(9);
        QApplication::setFont(font);
        const auto restore = qScopeGuard([&] {
            QApplication::setFont(appFont);
            QCoreApplication::removeTranslator(&chinese);
        });
        const std::unique_ptr<QMessageBox> box = QtDialogs::messageBox(w.get(), m);
        QVERIFY(box->sizeHint().width() <= 1024 && box->sizeHint().height() <= 768);
        box->show();
        settle();
        expectOkOnScreen(*box);
        // With the detail open too.
        for (QAbstractButton *b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::ActionRole)
                b->click();
        settle();
        QVERIFY(box->findChild<QTextEdit *>() && box->findChild<QTextEdit *>()->isVisible());
        expectOkOnScreen(*box);
    }
};

QTEST_MAIN(TestStoredNumbers)
#include "test_stored_numbers.moc"
