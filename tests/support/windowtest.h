#pragma once
#include "platform/testing/testplatform.h"
#include "ui/formwindow.h"
#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Small helpers for driving real windows in tests.
namespace mq::test {

inline void click(FormWindow &w, const QString &name)
{
    QAbstractButton *b = w.findChild<QAbstractButton *>(name);
    QVERIFY2(b, qPrintable("no button " + name));
    QTest::mouseClick(b, Qt::LeftButton);
}

// Replaces a box's text as the user would (the box must be enabled).
inline void type(FormWindow &w, const QString &name, const QString &text)
{
    QLineEdit *b = w.box(name);
    QVERIFY2(b, qPrintable("no box " + name));
    b->selectAll();
    b->del();
    QTest::keyClicks(b, text);
}

inline bool enabled(FormWindow &w, const QString &name)
{
    QWidget *c = w.findChild<QWidget *>(name);
    return c && c->isEnabled();
}

} // namespace mq::test
