#pragma once
// Shared set-up of the TTK, Hongtong, Yunda and drop-ship window tests: the records
// and stand-in pickers of the carrier window tests, and these windows by form name.
#include "records/database.h"
#include "waybill/offset/htky2.h"
#include "waybill/offset/ttkd.h"
#include "waybill/waybillfixture.h"
#include "waybill/yunda/dfkd.h"
#include "waybill/yunda/ydky.h"
#include "waybill/yunda/ydky2.h"
#include <QObject>

namespace mq::test {

inline std::unique_ptr<WaybillForm> makeCarrierWindow(Platform &p, const QString &form)
{
    if (form == QLatin1String("ttkd"))
        return std::make_unique<ttkd>(p);
    if (form == QLatin1String("htky2"))
        return std::make_unique<htky2>(p);
    if (form == QLatin1String("ydky"))
        return std::make_unique<ydky>(p);
    if (form == QLatin1String("ydky2"))
        return std::make_unique<ydky2>(p);
    if (form == QLatin1String("dfkd"))
        return std::make_unique<dfkd>(p);
    return makeWindow(p, form);
}

// The frame of these tests: a seeded test platform per test function, the window
// under test shown and activated once.
class CarrierTest : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TestPlatform> p;
    std::unique_ptr<WaybillForm> w;

    void open(const QString &form)
    {
        w = makeCarrierWindow(*p, form);
        QVERIFY(w);
        w->show();
        settle();
    }

    // Opens the item-name picker and confirms, which activates the window again.
    void returnFromPicker()
    {
        p->modalScript().actions.push_back(confirmItemName(QStringLiteral("文件")));
        click(*w, QStringLiteral("Command8"));
        settle();
    }

    // Offsets typed into the editor in millimetres and saved.
    void saveOffset(const QString &editor, const QString &millimetres)
    {
        click(*w, QStringLiteral("Command12"));
        type(*w, editor, millimetres);
        click(*w, QStringLiteral("Command13"));
    }

protected slots:
    void initTestCase() { registerFakePickers(); }
    void init()
    {
        p = seededPlatform();
        p->fixedClock().time = QDateTime(QDate(2026, 3, 7), QTime(9, 5));
    }
    void cleanup()
    {
        w.reset();
        Database::closeAll();
        p.reset();
    }
};

} // namespace mq::test
