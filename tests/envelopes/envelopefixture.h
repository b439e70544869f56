#pragma once
// Shared set-up of the envelope window tests: the records written into the main
// database of a temporary program folder and copied as the second database, the
// settings file, and the window opened and activated.
#include "envelopes/envelopelayout.h"
#include "envelopes/fivetolm.h"
#include "envelopes/fivetolmcontrols.h"
#include "waybill/waybillfixture.h"
#include <QFile>

namespace mq::test {

inline const QString kSenderPostCode = QStringLiteral("310012");
inline const QStringList kPostCodes{"200001", "100871", "310013"};

// Writes the six post-code digits of the current row.
inline void setPostCode(View &v, const QString &code)
{
    for (int k = 0; k < 6; ++k)
        v.setField(QStringLiteral("yb%1").arg(k + 1), code.mid(k, 1));
}

// The sender, `customers` with their post codes and the print adjustment, written
// into the main database and then copied as "tolmsjk.mdb".
inline bool seedSecondDatabase(const QString &folder, const QList<CustomerRow> &customers = kCustomers,
                               const QString &adjustX = QStringLiteral("0"), const QString &adjustY = QStringLiteral("0"))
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
            setPostCode(c, kPostCodes.value(i, QStringLiteral("123456")));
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
    return QDir(p.programFolder()).filePath(QStringLiteral("mqnsoft.ini"));
}

// The settings file as the given lines.
inline bool writeSettings(const Platform &p, const QStringList &lines)
{
    return writeFile(settingsPath(p), lines);
}

inline std::unique_ptr<fivetolm> openEnvelopes(Platform &p)
{
    auto w = std::make_unique<fivetolm>(p);
    w->show();
    settle();
    return w;
}

// The frame of every envelope window test.
class EnvelopeTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TestPlatform> p;
    std::unique_ptr<fivetolm> w;

    QString folder() const { return p->programFolder(); }
    RecordingPrinter &printer() { return p->recorder(); }
    void open()
    {
        w = openEnvelopes(*p);
        QVERIFY(w);
    }
    QString text(const char *box) const { return w->text(QString::fromLatin1(box)); }
    // The kind's print and run buttons.
    static const EnvelopeButtons &buttonsOf(EnvelopeKind kind)
    {
        for (const EnvelopeButtons &b : envelopeButtons())
            if (b.kind == kind)
                return b;
        return envelopeButtons().front();
    }

protected slots:
    void initTestCase() { registerFakePickers(); }
    void init()
    {
        p = std::make_unique<TestPlatform>();
        QVERIFY(seedSecondDatabase(folder()));
    }
    void cleanup()
    {
        w.reset();
        Database::closeAll();
        p.reset();
    }
};

} // namespace mq::test
