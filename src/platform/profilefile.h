#pragma once
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>

namespace mq {

// A settings file with the behaviour of the classic profile-string functions:
// section and key names compare without regard to case, values are read up to
// 255 characters, an absent key is distinct from an empty value, a write replaces
// or appends one key, the file and the section are created when missing. Saving is
// atomic.
//
// The file is read once, into its lines and an index of its sections and keys: a
// lookup after that costs the same whatever the file's size. Of two sections of
// one name the first is the section (the second's keys are not seen and not
// written), and of two keys of one name in a section the first.
//
// Every byte the writer does not change is written back as it was read; a key that
// already holds the value keeps its line as written. The file is read as UTF-8, or
// as GB18030 when it is not valid UTF-8 (files written by GBK systems); a changed or
// added line is encoded in the encoding the file was read in and ends with the
// file's first line end (LF in a file that has none). CR, LF and CR LF all end a line.
// A file that is no text (it holds NUL bytes or starts with a UTF-16 byte order mark)
// reads as holding no key and is never rewritten.
//
// A save writes only what was changed through this object, into the file as it is
// on disk at that moment: it reads the file again and makes the same changes there,
// so the keys and lines another writer saved since this object read the file stay.
// Where that writer saved a key this object changed too, this save's value holds,
// and overwritten() names the key.
//
// A save holds the file's lock (FileLock) from that read to the rename, so that two
// copies saving at once follow one another and the second makes its changes in what
// the first wrote; a save that cannot get the lock within its bound is refused.
//
// Only a regular file (after following links) of at most kMaxFileSize bytes is read;
// nothing ever waits on a pipe or reads a device. Anything else reads as holding no
// key, and unusableReason() says what it is. A save that would make the file larger
// than that is refused, so that what is saved can always be read back. Saving writes
// the file whole (PendingFile): on a full disk the file stays exactly as it was.
class ProfileFile {
public:
    static constexpr int kMaxValueLength = 255;
    // Far above any real settings file.
    static constexpr qint64 kMaxFileSize = 1024 * 1024;

    enum class Encoding { Utf8, Gb18030 };

    explicit ProfileFile(QString path);

    const QString &path() const { return path_; }

    // Reads the file from disk (a missing file reads as empty). Returns false when
    // the file exists but cannot be read (no regular file, too large, unreadable):
    // errorString() and unusableReason() say why.
    bool load();
    // Why the file as loaded (or as the last save found it) cannot serve as a
    // settings file: what it is ("是一个管道（FIFO），不是普通文件", too large, no
    // text, unreadable); empty for a usable or missing file. It holds no key then.
    QString unusableReason() const { return unusable_; }

    // False after loading a file that is no text, or after a save that found one
    // (and refused).
    bool isText() const { return text_; }
    Encoding encoding() const { return encoding_; }

    std::optional<QString> value(const QString &section, const QString &key) const;
    QString valueOr(const QString &section, const QString &key, const QString &fallback) const;
    // Sets the key; a save writes it (unless it already holds `value`), and names it
    // in overwritten() where the file then holds neither `value` nor what this
    // object held for the key before.
    void setValue(const QString &section, const QString &key, const QString &value);
    // The same for a caller that took the key for `asRead` (nullopt: absent), which
    // a save compares the file with; the change is made at save also where this
    // object holds `value` already.
    void setValue(const QString &section, const QString &key, const QString &value,
                  const std::optional<QString> &asRead);
    // Sets the key to `value` only where it still holds `asRead` (nullopt: where it
    // is absent): here, and at save in the file as it is then, so that it never
    // replaces what another writer saved meanwhile. For what a reader put in the
    // place of an absent or unusable value, written out so that the file shows it.
    void setValueIfUnchanged(const QString &section, const QString &key, const QString &value,
                             const std::optional<QString> &asRead);
    // The key names of a section in file order (each name once).
    QStringList keys(const QString &section) const;
    // The same, each with its value as value() gives it.
    QList<std::pair<QString, QString>> entries(const QString &section) const;

    // Reads the file again and writes it whole with this object's changes made in
    // it; on failure (or for a file that is no text or cannot be read, another copy
    // holding the file past the lock's bound, a file that would grow past
    // kMaxFileSize) returns false and sets errorString(), which names the file and
    // the reason. The file is then exactly as it was, and so is this object. After a
    // save this object holds the file as written, with no change pending.
    bool save();
    QString errorString() const { return error_; }

    // Test hook: when set, save() calls it while it holds the file, after reading
    // the file again and before writing it (a test keeps a save in the middle).
    static void (*holdWhileSavingForTests)();

    struct KeyName {
        QString section;
        QString key;
    };
    // The keys the last successful save() set whose value another writer had
    // changed since this object read the file (or last saved it), to something
    // else than this save wrote: that writer's value is gone. Each key once, in the
    // order of the changes.
    const QList<KeyName> &overwritten() const { return overwritten_; }

    // One-shot helpers.
    static std::optional<QString> read(const QString &path, const QString &section, const QString &key);
    static bool write(const QString &path, const QString &section, const QString &key, const QString &value,
                      QString *error = nullptr);

    // Whether bytes read from a settings file are text.
    static bool isTextData(const QByteArray &data);

private:
    // A line as the file holds it, without its line end: a line as read is its
    // place in source_, a changed or added one its bytes in owned_. Its text is
    // decoded when asked for.
    enum class LineEnd : quint8 { None, Lf, Cr, CrLf };
    struct Line {
        qsizetype from = 0;
        qsizetype size = 0;
        qsizetype owned = -1; // a changed or added line: its bytes in owned_
        LineEnd end = LineEnd::None;
    };
    // Names filed by nameHash(): a place (a line, a block) per hash, and the rare
    // name whose hash another name has already taken in a list of its own.
    struct Index {
        QHash<quint64, qsizetype> byHash;
        QList<qsizetype> shared;
    };
    // The lines before the first section header, or a section: its header line
    // and the lines up to the next header, with the first line of each key name.
    struct Block {
        QString name; // as its header gives it
        QList<Line> lines;
        Index keys;                // the first line of each key name in `lines`
        QList<qsizetype> keyOrder; // those lines in file order
    };
    // A change made through this object, made again in the file at save.
    struct Change {
        QString section;
        QString key;
        QString value;
        std::optional<QString> asRead; // what the key held as far as the caller knew
        bool ifUnchanged = false;      // made only where the key still holds asRead
    };

    void clear();
    void parse();
    // Adds a line at the end while parsing; `text` is its text.
    void addLine(const Line &line, QStringView text);
    void startSection(const Line &header, QStringView name);
    // Indexes the line `at` of `block`, whose text is `text`, when it holds a key
    // not seen before in the block.
    void noteKey(Block &block, qsizetype at, QStringView text) const;
    QByteArrayView bytesOf(const Line &line) const;
    QString textOf(const Line &line) const;
    // Files `at` under `name` unless a place for which `same` holds is filed there
    // already (the first of two of one name); true when filed.
    template<typename Same>
    static bool file(Index &index, QStringView name, qsizetype at, Same same);
    // The place filed under `name` for which `same` holds, or -1.
    template<typename Same>
    static qsizetype lookUp(const Index &index, QStringView name, Same same);
    // The block of the section, or nullptr.
    const Block *section(QStringView name) const;
    // The key's line in `block`, or -1; `text` takes the line's text.
    qsizetype findKey(const Block &block, QStringView key, QString *text = nullptr) const;
    // A line of `text`, its bytes kept in owned_.
    Line newLine(const QString &text);
    // The last line of the file, or nullptr in an empty one.
    Line *lastLine();
    // Sets the key in the lines; false when it already held `value`.
    bool apply(const QString &section, const QString &key, const QString &value);
    QByteArray bytes() const;

    QString path_;
    QByteArray source_;                   // the file as read, without a byte order mark
    QList<QByteArray> owned_;             // the bytes of the lines changed or added
    QList<Block> blocks_;                 // the lines before the first header, then each section
    Index sections_;                      // the first block of each section name
    QList<Change> changes_;
    QList<KeyName> overwritten_;
    QString error_;
    QString unusable_; // set with text_ still true: the file could not be read
    QByteArray bom_;   // a UTF-8 byte order mark the file starts with
    LineEnd eol_ = LineEnd::Lf; // the line end of added lines: the file's first one
    Encoding encoding_ = Encoding::Utf8;
    bool text_ = true;
};

} // namespace mq
