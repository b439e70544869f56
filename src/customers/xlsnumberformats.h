#pragma once
#include <QHash>
#include <QString>
#include <vector>

namespace mq {

// The number formats of a workbook (its cell formats, the codes of its number
// formats and its date system), by which a cell's number is shown as the sheet
// shows it.
class XlsNumberFormats {
public:
    // The 1904 date system (DATEMODE).
    void setDate1904(bool on) { date1904_ = on; }
    // The next cell format (XF), showing numbers by the number format `format`.
    void addCellFormat(quint16 format) { xfFormats_.push_back(format); }
    // A number format's code (FORMAT).
    void addFormat(quint16 id, const QString &code) { formats_.insert(id, code); }

    // A number in the cell format `xf` as the sheet shows its kind: a date as
    // 2024-01-31, a time as 08:30:00, both as 2024-01-31 08:30:00, a number of
    // 0 or more in a format of zeros only (0000, 000000) with the zeros it
    // shows (0351), else its written digits. A format number the file defines
    // is read by its code, never taken for the built-in format of that number.
    QString text(double value, quint16 xf) const;

private:
    std::vector<quint16> xfFormats_;
    QHash<quint16, QString> formats_;
    bool date1904_ = false;
};

} // namespace mq
