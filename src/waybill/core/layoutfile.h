#pragma once
#include "platform/profilefile.h"
#include "platform/storedvaluereport.h"
#include "waybill/core/waybillspec.h"
#include <QHash>
#include <QString>
#include <QStringList>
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
//
// A save writes only what changed in this window: the keys whose holders hold
// something else than the window read (or last saved). What the window put in the
// place of an absent key or of a stored text it could not use is written too,
// where the file still holds what the window read there. It writes into the file
// as it is at that moment, so the keys another copy of the program saved meanwhile
// keep that copy's values; where both changed a key, this save's value holds and
// overwritten() names it.
class LayoutFile {
public:
    LayoutFile(QString path, std::span<const LayoutKey> keys);

    static QString pathFor(const QString &programFolder, const char *formName);

    // Reads every key into its holder box by its kind (KeyKind::WriteOnly keys are
    // not read); an absent key gives "0", and so does every key of a file that
    // cannot be read or is no text; a size key gives the default size unless it
    // holds a usable one; a text key gives "". A stored offset or size that is no
    // usable number (a damaged or foreign file) is held as 0 or the default size.
    // Returns what could not be used: the file as a whole (what it is), or each
    // such key (without box names); nothing is written back.
    StoredValueReport readInto(FormWindow &window);
    // The holder's text for a key of `kind` whose stored text is `stored`
    // (nullopt: absent).
    static QString readValue(KeyKind kind, const std::optional<QString> &stored);
    // What an offset, size or switch key holds in place of a stored text that is no
    // usable offset (within half a metre), size or switch: "0", `defaultSize` or
    // "1"; nullopt: usable.
    static std::optional<QString> usableOr(const LayoutKey &key, const QString &stored, double defaultSize);
    // After a read in an order of its own: every holder of `keys` that holds no
    // usable offset, size or switch takes what usableOr() gives; returns each such
    // key with what it held. A save writes what it took unless another copy of the
    // program has saved the key meanwhile.
    QList<UnusableValue> replaceUnusable(FormWindow &window, std::span<const LayoutKey> keys, double defaultSize);
    // Once the window has filled the holders of the keys it writes without reading
    // them (KeyKind::WriteOnly): what they hold then counts as read, so a save
    // writes them only when they change. Without it they are written at every save.
    void keepShown(const FormWindow &window);
    // Writes the keys that changed from their holder boxes, in key order, into the
    // file as it is now, keeping every other byte of it. On failure returns false
    // and errorString() names the file; a file that is no text is never rewritten
    // (notText() tells that case apart).
    bool writeFrom(const FormWindow &window);
    QString errorString() const { return error_; }
    // The message of a failed write of `what` ("打印位置"): the file and the reason,
    // and that the edit is still in the boxes for another try.
    QString unsavedMessage(const QString &what) const;
    bool notText() const { return notText_; }

    // The keys the last successful write set over a value another copy of the
    // program had saved since this window read the file (or last saved it): that
    // copy's value is gone. Each key once, in the order written.
    const QStringList &overwritten() const { return overwritten_; }

    // A file read and written in orders of its own rather than by the key table
    // (the envelope settings): reads `order` into the holder boxes, each absent
    // key (and every key of a file that cannot be read or is no text) as its
    // fallback, and returns the report of a file that could not be used; writes the
    // holders of `order` that changed, in that order, each into its section,
    // keeping every other byte; keepShown and failures as for the key table.
    StoredValueReport readInto(FormWindow &window, std::span<const DefaultedKey> order);
    void keepShown(const FormWindow &window, std::span<const SectionKey> order);
    bool writeFrom(const FormWindow &window, std::span<const SectionKey> order);

private:
    // What a key held when this window read it (or last saved it): its stored text
    // (nullopt: absent) and what its holder took for it, which differ where the
    // key was absent or its text unusable.
    struct Read {
        std::optional<QString> stored;
        QString held;
    };
    // The file as read; the report says what it is when it cannot serve.
    StoredValueReport load();
    // A key of the read section as the window holds it.
    void noteRead(const char *key, const std::optional<QString> &stored, const QString &held);
    static QString idOf(const QString &section, const QString &key) { return section.toLower() + u'/' + key; }

    QString path_;
    std::span<const LayoutKey> keys_;
    ProfileFile file_; // as read, and as each save found and left it
    QHash<QString, Read> read_; // by idOf(), in the section written; a key never read has none
    QStringList overwritten_;
    QString error_;
    bool notText_ = false;
};

} // namespace mq
