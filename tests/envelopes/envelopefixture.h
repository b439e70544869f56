#pragma once
// The envelope window tests: the frame of the window tests on records written into
// the main database and copied as the second database, and the settings file.
#include "envelopes/envelopelayout.h"
#include "envelopes/fivetolmcontrols.h"
#include "support/windows/carrierwindows.h"
#include "support/windows/windowfixture.h"
#include <QFile>

namespace mq::test {

inline const QString kSenderPostCode = QStringLiteral("310012");
inline const QStringList kPostCodes{"200001", "100871", "310013"};

// The sender, `customers` with their post codes (`postCodes` in their order; an
// empty one leaves the six digits empty) and the print adjustment, written into the
// main database and then copied as "tolmsjk.mdb".
inline bool seedSecondDatabase(const QString &folder, const QList<CustomerRow> &customers = kCustomers,
                               const QString &adjustX = QStringLiteral("0"), const QString &adjustY = QStringLiteral("0"),
                               const QStringList &postCodes = kPostCodes)
{
    if (!seedSender(folder) || !seedCustomers(folder, customers) || !seedAdjustment(folder, adjustX, adjustY))
        return false;
    {
        View s(folder, DbFile::Main, QStringLiteral("bssz"));
        setPostCode(s, kSenderPostCode);
        if (!s.update())
            return false;
        View c(folder, DbFile::Main, QStringLiteral("khb"));
        for (int i = 0; c.hasCurrent(); ++i, c.moveNext()) {
            setPostCode(c, postCodes.value(i, QStringLiteral("123456")));
            if (!c.update())
                return false;
        }
    }
    Database::closeAll();
    const QString second = Database::path(folder, DbFile::Second);
    QFile::remove(second);
    return QFile::copy(Database::path(folder, DbFile::Main), second);
}

inline QString settingsPath(const Platform &p)
{
    return programFile(p, QStringLiteral("mqnsoft.ini"));
}

// The settings file as the given lines.
inline bool writeSettings(const Platform &p, const QStringList &lines)
{
    return writeFile(settingsPath(p), lines);
}

inline bool seedEnvelopeRecords(TestPlatform &p)
{
    return seedSecondDatabase(p.programFolder());
}

// The kind's print and run buttons.
inline const EnvelopeButtons &buttonsOf(EnvelopeKind kind)
{
    for (const EnvelopeButtons &b : envelopeButtons())
        if (b.kind == kind)
            return b;
    return envelopeButtons().front();
}

} // namespace mq::test
