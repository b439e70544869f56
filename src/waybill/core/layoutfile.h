#pragma once
#include "waybill/core/waybillspec.h"
#include <QString>
#include <optional>

namespace mq {

class FormWindow;

// A key of a file read in an order of its own: an absent key, and every key of a
// file that is no text, gives `fallback` (UTF-8).
struct DefaultedKey {
    const char *key;
    const char *fallback;
};

// A key of a file written in an order of its own, from its holder box, into
// `section` (nullptr: the file's section "MyApp").
struct SectionKey {
    const char *key;
    const char *section = nullptr;
};

// The settings file of one carrier window ("stkd.ini" in the program folder): one
// section, read as "Myapp" and written as "MyApp", keys "text<N>" whose values the
// window holds in its holder boxes while it is open.
class LayoutFile {
public:
    LayoutFile(QString path, std::span<const LayoutKey> keys);

    static QString pathFor(const QString &programFolder, const char *formName);

    // Reads every key into its holder box by its kind (KeyKind::WriteOnly keys are
    // not read); an absent key gives "0", and so does every key of a file that is
    // no text; a size key gives the default size unless it holds a usable one; a
    // text key gives "".
    void readInto(FormWindow &window) const;
    // The holder's text for a key of `kind` whose stored text is `stored`
    // (nullopt: absent).
    static QString readValue(KeyKind kind, const std::optional<QString> &stored);
    // Writes every key from its holder box, in key order, keeping every other byte
    // of the file. On failure returns false and errorString() names the file; a file
    // that is no text is never rewritten (notText() tells that case apart).
    bool writeFrom(const FormWindow &window);
    QString errorString() const { return error_; }
    bool notText() const { return notText_; }

    // A file read and written in orders of its own rather than by the key table
    // (the envelope settings): reads `order` into the holder boxes, each absent
    // key as its fallback; writes the holders of `order`, in that order, each into
    // its section, keeping every other byte; failures as writeFrom(window).
    void readInto(FormWindow &window, std::span<const DefaultedKey> order) const;
    bool writeFrom(const FormWindow &window, std::span<const SectionKey> order);

private:
    QString path_;
    std::span<const LayoutKey> keys_;
    QString error_;
    bool notText_ = false;
};

} // namespace mq
