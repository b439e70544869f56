#pragma once
// The one row of the print adjustment (`dytj`) of the main database, as a test
// stores it and reads it back outside the windows.
#include "records/view.h"
#include <QPair>
#include <QTest>

namespace mq::test {

inline void storeAdjustment(const QString &folder, const QString &x, const QString &y)
{
    View v(folder, DbFile::Main, "dytj");
    v.queryAll();
    v.setField("djpzup", x);
    v.setField("djpzleft", y);
    QVERIFY(v.update());
}

// djpzup, djpzleft as stored.
inline QPair<QString, QString> storedAdjustment(const QString &folder)
{
    View v(folder, DbFile::Main, "dytj");
    v.queryAll();
    return {v.field("djpzup"), v.field("djpzleft")};
}

} // namespace mq::test
