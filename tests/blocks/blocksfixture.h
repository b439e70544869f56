#pragma once
// The font-block waybill tests: the frame of the window tests with the print
// adjustment at zero, these windows and the real web-entry dialog in the program's
// registry, their settings files, and finding a printed record.
#include "customers/tqwy.h"
#include "support/windows/carrierwindows.h"
#include "support/windows/windowfixture.h"
#include "ui/windowregistry.h"
#include "waybill/blocks/blockwindows.h"

namespace mq::test {

inline bool seedBlocksRecords(TestPlatform &p)
{
    return seedWaybillRecords(p) && seedAdjustment(p.programFolder(), QStringLiteral("0"), QStringLiteral("0"));
}

inline void registerBlocksTestWindows(WindowRegistry &r)
{
    r.add<tqwy>(QStringLiteral("tqwy"));
    registerBlockWindows(r);
}

// The settings file of each window.
inline QString blockLayoutPath(const Platform &p, const QString &form)
{
    if (form == QLatin1String("sfkd"))
        return programFile(p, QStringLiteral("sfsy.ini"));
    if (form == QLatin1String("sfkd2"))
        return programFile(p, QStringLiteral("sfsy2.ini"));
    return layoutPath(p, form);
}

// A settings file written before the window opens.
inline void writeLayout(const Platform &p, const QString &form, const QStringList &lines)
{
    QVERIFY(writeFile(blockLayoutPath(p, form), QStringList{QStringLiteral("[MyApp]")} + lines));
}

// Every printed box that the user fills: contents, quantity, the ticks.
inline void fillTheRest(FormWindow &w, const QString &form)
{
    enter(w, QStringLiteral("Text26"), QStringLiteral("文件"));
    if (form != QLatin1String("bsky"))
        enter(w, QStringLiteral("Text27"), QStringLiteral("3"));
    if (form == QLatin1String("sfkd") || form == QLatin1String("sfkd2") || form == QLatin1String("kjkd"))
        click(w, QStringLiteral("Check1"));
    if (form == QLatin1String("kjkd"))
        click(w, QStringLiteral("Check3"));
}

// The settings files of the print tests: dbkd's three sizes, the SF account.
inline void writePrintLayouts(const Platform &p, const QString &form)
{
    if (form == QLatin1String("dbkd"))
        writeLayout(p, form, {"text42=10", "text49=12", "text48=9"});
    if (form.startsWith(QLatin1String("sfkd")))
        writeLayout(p, form, {"text64=7551234567"});
}

// An address of n characters, Chinese all through.
inline QString addressOf(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QChar(0x4E00 + i);
    return s;
}

// The record printed at exactly that place, or nullptr.
inline const PrintRecord *at(const QList<PrintRecord> &texts, double x, double y)
{
    for (const PrintRecord &r : texts)
        if (r.x == x && r.y == y)
            return &r;
    return nullptr;
}

// The record that printed that text, or nullptr.
inline const PrintRecord *printed(const QList<PrintRecord> &texts, const QString &text)
{
    for (const PrintRecord &r : texts)
        if (r.text == text)
            return &r;
    return nullptr;
}

} // namespace mq::test
