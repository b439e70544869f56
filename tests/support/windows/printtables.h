#pragma once
// Where the windows print their fields, as their paper forms place them: each
// window's table written here once.
#include "platform/testing/testplatform.h"
#include "ui/formwindow.h"
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace mq::test {

// One printed field as the paper form places it: the box, its place in twips
// before the print adjustment and its size in points.
struct PrintedAt {
    QString box;
    double x = 0, y = 0, size = 0;
};
using PrintTable = QList<PrintedAt>;

// The forms with a print table here, and each one's table in print order (empty
// for another form).
const QStringList &printTableForms();
const PrintTable &paperTable(const QString &form);
// The carrier windows whose places depend on their layout keys: the places of some
// of their boxes without offsets (ZTO's whole table), and the forms that have them.
const PrintTable &printAnchors(const QString &form);
const QStringList &printAnchorForms();
// A box's place in a form's table or anchors.
PrintedAt placeIn(const QString &form, const QString &box);

// Writes "v<row>" into each box of `table`, prints once with the window's print
// button and checks every record in order: its text, its place moved by (dx, dy),
// its size, no font name set.
void expectEveryFieldAt(TestPlatform &p, FormWindow &w, const PrintTable &table, double dx, double dy);

} // namespace mq::test

Q_DECLARE_METATYPE(mq::test::PrintTable)
