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

// A box the user can type into. A locked box is read-only, not disabled: it keeps
// its text colour and can still take the focus and be copied from.
inline bool editable(FormWindow &w, const QString &name)
{
    QLineEdit *b = w.box(name);
    return b && b->isEnabled() && !b->isReadOnly();
}

// A locked box, as the forms lock one.
inline bool locked(FormWindow &w, const QString &name)
{
    QLineEdit *b = w.box(name);
    return b && b->isEnabled() && b->isReadOnly() && b->focusPolicy() != Qt::NoFocus;
}

} // namespace mq::test
