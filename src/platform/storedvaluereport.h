#pragma once
#include "platform/dialogs.h"
#include <QList>
#include <QString>

namespace mq {

// A stored value a window cannot use (a damaged or foreign settings file or
// layout row): the window holds and prints `used` in its place.
struct UnusableValue {
    QString box;    // what it sets, as messages name it ("寄件人 单位名称 左右"); empty: none
    QString key;    // its key in the file, or its field in the row ("text42", "fjrxml")
    QString stored; // what is stored
    QString used;   // what is held and printed instead
    bool operator==(const UnusableValue &) const = default;
};

// What a window could not use of one settings file or one layout row, told in one
// message when the window opens.
struct StoredValueReport {
    QString source;   // as messages name it: "设置文件 stkd.ini", "数据库 vesksjk.mdb 的 tytolmb 表"
    QString keyPlace; // where a key is kept, %1 the key: "stkd.ini 中 %1", "tytolmb 表的 %1 字段"
    QString path;     // the file's full path, named in the detail
    // Where the window shows the values to be checked and saved: the caption of its
    // tab ("天天快递打印设置"). Empty: the message says it without a place.
    QString editPlace;
    // What to do where the values are not checked and saved in a tab of the window
    // (another window, or a file the program only reads): said last in place of
    // the sentences about saving. Empty: those sentences, with editPlace.
    QString todo;
    // Why the file could not be read or used at all (ProfileFile::unusableReason()):
    // it then holds no value the window read. Empty: it could.
    QString unusableFile;
    QList<UnusableValue> values;

    bool isEmpty() const { return unusableFile.isEmpty() && values.isEmpty(); }

    // The report of the settings file at `path`.
    static StoredValueReport forFile(const QString &path);
    // The report of the layout row of `table` in the database file at `path`.
    static StoredValueReport forRow(const QString &path, const QString &table);
};

// A value as a message names it: what it sets with its key's place after it
// ("寄件人 单位名称 左右（stkd.ini 中 text42）"), or the key's place alone where
// nothing names it.
QString unusableValueName(const StoredValueReport &report, const UnusableValue &value);

// The one message that tells a report, titled `title`. A file that could not be
// used: what it is, that the window works with its defaults and never rewrites
// it. Unusable values: the source, how many, the first kMaxNamedValues of them by name
// and "等 N 项" for the rest, that nothing is rewritten until a save, and what to
// do: check the values (in editPlace where known) and press "保存" to write them
// (or the report's todo where it has one);
// the detail lists every value with what is stored and what is used instead.
Message storedValueMessage(const StoredValueReport &report, const QString &title);

inline constexpr int kMaxNamedValues = 5;

} // namespace mq
