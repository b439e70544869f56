#pragma once
// Shared set-up of the font-block waybill tests: the records and stand-in pickers
// of the waybill tests (the real web-entry dialog where a test needs it), the five
// windows from the program's registry, and helpers that drive their settings tab
// and read their print.
#include "../waybill/waybillfixture.h"
#include "customers/tqwy.h"
#include "ui/pickerhost.h"
#include "waybill/blocks/blockwindows.h"
#include <QComboBox>
#include <QFile>

namespace mq::test {

// A settings file as its lines, "\n"-separated, without the last empty line.
inline QStringList fileLines(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The value written under a key of a settings file, or nothing when absent.
inline std::optional<QString> fileValue(const QString &path, const QString &key)
{
    for (const QString &line : fileLines(path))
        if (line.startsWith(key + QLatin1Char('='), Qt::CaseInsensitive))
            return line.mid(key.size() + 1);
    return std::nullopt;
}

// The settings file name of each window.
inline QString layoutFileOf(const QString &form)
{
    if (form == QLatin1String("sfkd"))
        return QStringLiteral("sfsy.ini");
    if (form == QLatin1String("sfkd2"))
        return QStringLiteral("sfsy2.ini");
    return form + QStringLiteral(".ini");
}

// An address of n characters, Chinese all through.
inline QString addressOf(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(0x4E00 + i);
    return s;
}

class BlocksTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TestPlatform> p;
    std::unique_ptr<FormWindow> w;

    QString layoutPath(const QString &form) const
    {
        return QDir(p->programFolder()).filePath(layoutFileOf(form));
    }

    // A settings file written before the window opens.
    void writeLayout(const QString &form, const QStringList &lines)
    {
        QVERIFY(writeFile(layoutPath(form), QStringList{QStringLiteral("[MyApp]")} + lines));
    }

    void open(const QString &form)
    {
        w.reset(qobject_cast<FormWindow *>(WindowRegistry::program().create(form, *p, nullptr)));
        QVERIFY2(w, qPrintable(form));
        w->show();
        settle();
    }

    QComboBox *combo(const QString &name) const { return w->findChild<QComboBox *>(name); }

    // The user typing a size into a size combo.
    void typeSize(const QString &name, const QString &size)
    {
        QComboBox *c = combo(name);
        QVERIFY2(c, qPrintable("no combo " + name));
        c->setEditText(size);
    }

    void unlock() { click(*w, QStringLiteral("Command9")); }
    void save() { click(*w, QStringLiteral("Command10")); }

    QList<PrintRecord> printOnce()
    {
        p->recorder().clear();
        click(*w, QStringLiteral("Command3"));
        return p->recorder().texts();
    }

    // The record printed at exactly that place, or nullptr.
    static const PrintRecord *at(const QList<PrintRecord> &texts, double x, double y)
    {
        for (const PrintRecord &r : texts)
            if (r.x == x && r.y == y)
                return &r;
        return nullptr;
    }

    // The record that printed that text, or nullptr.
    static const PrintRecord *printed(const QList<PrintRecord> &texts, const QString &text)
    {
        for (const PrintRecord &r : texts)
            if (r.text == text)
                return &r;
        return nullptr;
    }

    // Opens a picker's round trip closed without a choice: the activation follows.
    void activateAgain()
    {
        p->modalScript().actions.push_back(cancelPicker());
        click(*w, QStringLiteral("Command6"));
        settle();
    }

protected slots:
    void initTestCase()
    {
        WindowRegistry &r = WindowRegistry::program();
        if (!r.has(QStringLiteral("tqwy")))
            r.add<tqwy>(QStringLiteral("tqwy"));
        registerFakePickers();
        registerBlockWindows(r);
    }
    void init()
    {
        p = seededPlatform();
        QVERIFY(seedAdjustment(p->programFolder(), QStringLiteral("0"), QStringLiteral("0")));
    }
    void cleanup()
    {
        w.reset();
        PickerHost::discardKept();
        Database::closeAll();
        p.reset();
    }
};

} // namespace mq::test
