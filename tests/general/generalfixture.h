#pragma once
// Shared set-up of the general-purpose waybill tests: the carrier window fixture
// plus the English sender, post codes and countries, and the layout rows.
#include "waybill/general/tablelayoutwaybill.h"
#include "waybill/general/tytolmgj.h"
#include "waybill/general/tytolmgn.h"
#include "waybill/waybillfixture.h"
#include <QHash>

namespace mq::test {

// The last sender row: the sender of the English forms.
inline const SenderRow kEnglishSender{"Muqiao Software", "1 Wensan Road", "88887777", "0086571", "Zhejiang",
                                      "Hangzhou", "Wang Wu", "13922223333"};

// Writes one sender row (first or last) with its post code and country.
inline bool seedSenderRow(const QString &folder, bool last, const SenderRow &s, const QString &postCode,
                          const QString &country)
{
    View v(folder, DbFile::Main, QStringLiteral("bssz"));
    if (!v.queryAll() || !v.hasCurrent())
        return false;
    if (last)
        v.moveLast();
    const QList<std::pair<const char *, QString>> fields = {
        {"gsmc", s.gsmc}, {"dzh", s.dzh}, {"dh", s.dh}, {"dhqh", s.dhqh}, {"hp", s.hp},
        {"hc", s.hc},     {"lxr", s.lxr}, {"sj", s.sj}, {"dhhqh", country}};
    for (const auto &[name, value] : fields)
        v.setField(QString::fromLatin1(name), value);
    for (int k = 0; k < 6; ++k)
        v.setField(QStringLiteral("yb%1").arg(k + 1), postCode.mid(k, 1));
    return v.update();
}

// Post codes and countries of the seeded customers, in their order.
inline const QStringList kCustomerPostCodes{"200001", "100871", "310012"};
inline const QStringList kCustomerCountries{"中国", "China", ""};

// Both sender rows, the customers and their post codes and countries.
inline bool seedGeneral(const QString &folder)
{
    if (!seedSenderRow(folder, false, kSender, QStringLiteral("310000"), QStringLiteral("中国")) ||
        !seedSenderRow(folder, true, kEnglishSender, QStringLiteral("311100"), QStringLiteral("China")) ||
        !seedCustomers(folder))
        return false;
    View v(folder, DbFile::Main, QStringLiteral("khb"));
    v.queryAll();
    for (int i = 0; v.hasCurrent(); ++i, v.moveNext()) {
        for (int k = 0; k < 6; ++k)
            v.setField(QStringLiteral("yb%1").arg(k + 1), kCustomerPostCodes[i].mid(k, 1));
        v.setField("dhhqh", kCustomerCountries[i]);
        if (!v.update())
            return false;
    }
    return true;
}

// The layout row of `table`: every field "0" but those given.
inline bool setLayout(const QString &folder, const QString &table, const QHash<QString, QString> &values = {})
{
    View v(folder, DbFile::Main, table);
    if (!v.queryAll() || !v.hasCurrent())
        return false;
    for (const QString &c : v.columns())
        v.setField(c, values.value(c, QStringLiteral("0")));
    return v.update();
}

inline QString layoutValue(const QString &folder, const QString &table, const QString &field)
{
    View v(folder, DbFile::Main, table);
    v.queryAll();
    return v.field(field);
}

// The layout table of a window.
inline QString tableOf(const QString &form)
{
    return QString::fromLatin1(form == QLatin1String("tytolmgn") ? tytolmgn::waybill().table : tytolmgj::waybill().table);
}

inline std::unique_ptr<TableLayoutWaybill> openGeneral(Platform &p, const QString &form)
{
    std::unique_ptr<TableLayoutWaybill> w;
    if (form == QLatin1String("tytolmgn"))
        w = std::make_unique<tytolmgn>(p);
    else if (form == QLatin1String("tytolmgj"))
        w = std::make_unique<tytolmgj>(p);
    if (w) {
        w->show();
        settle();
    }
    return w;
}

// The layout field whose millimetre box is `editor`, in the window's field table.
inline const LayoutField *fieldOf(const TableLayoutWaybill &w, const QString &editorBox)
{
    for (const LayoutField &f : w.spec().fields)
        if (editorBox == QLatin1String(f.editor))
            return &f;
    return nullptr;
}

// The frame of every general-purpose window test.
class GeneralTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TestPlatform> p;
    std::unique_ptr<TableLayoutWaybill> w;

    QString folder() const { return p->programFolder(); }
    void open(const QString &form)
    {
        w = openGeneral(*p, form);
        QVERIFY(w);
    }
    // The column of a test that runs in both windows, with one row each.
    static void formColumn()
    {
        QTest::addColumn<QString>("form");
    }
    static void bothForms()
    {
        formColumn();
        for (const char *f : {"tytolmgn", "tytolmgj"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }

protected slots:
    void init()
    {
        registerFakePickers();
        p = std::make_unique<TestPlatform>();
        QVERIFY(seedGeneral(folder()));
    }
    void cleanup()
    {
        w.reset();
        Database::closeAll();
        p.reset();
    }
};

} // namespace mq::test
