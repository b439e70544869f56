#pragma once
#include "waybill/core/waybillspec.h"
#include <QString>

namespace mq {

class FormWindow;

// The settings file of one carrier window ("stkd.ini" in the program folder): one
// section, read as "Myapp" and written as "MyApp", keys "text<N>" whose values the
// window holds in its holder boxes while it is open.
class LayoutFile {
public:
    LayoutFile(QString path, std::span<const LayoutKey> keys);

    static QString pathFor(const QString &programFolder, const char *formName);

    // Reads every key into its holder box; an absent key gives "0", and so does
    // every key of a file that is no text.
    void readInto(FormWindow &window) const;
    // Writes every key from its holder box, in key order, keeping every other byte
    // of the file. On failure returns false and errorString() names the file; a file
    // that is no text is never rewritten (notText() tells that case apart).
    bool writeFrom(const FormWindow &window);
    QString errorString() const { return error_; }
    bool notText() const { return notText_; }

private:
    QString path_;
    std::span<const LayoutKey> keys_;
    QString error_;
    bool notText_ = false;
};

} // namespace mq
