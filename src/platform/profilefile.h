#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace mq {

// A settings file with the behaviour of the classic profile-string functions:
// section and key names compare without regard to case, values are read up to
// 255 characters, an absent key is distinct from an empty value, a write replaces
// or appends one key, the file and the section are created when missing. Saving is
// atomic.
//
// Every byte the writer does not change is written back as it was read; a key that
// already holds the value keeps its line as written. The file is read as UTF-8, or
// as GB18030 when it is not valid UTF-8 (files written by GBK systems); a changed or
// added line is encoded in the encoding the file was read in and ends with the
// file's first line end (LF in a file that has none). CR, LF and CR LF all end a line.
// A file that is no text (it holds NUL bytes or starts with a UTF-16 byte order mark)
// reads as holding no key and is never rewritten.
//
// Only a regular file (after following links) of at most kMaxFileSize bytes is read;
// nothing ever waits on a pipe or reads a device. Anything else reads as holding no
// key, and unusableReason() says what it is. Saving writes the file whole
// (PendingFile): on a full disk the file stays exactly as it was.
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
    // Why the file as loaded cannot serve as a settings file: what it is ("是一个管道
    // （FIFO），不是普通文件", too large, no text, unreadable); empty for a usable or
    // missing file. It holds no key then.
    QString unusableReason() const { return unusable_; }

    // False after loading a file that is no text; save() then refuses.
    bool isText() const { return text_; }
    Encoding encoding() const { return encoding_; }

    std::optional<QString> value(const QString &section, const QString &key) const;
    QString valueOr(const QString &section, const QString &key, const QString &fallback) const;
    void setValue(const QString &section, const QString &key, const QString &value);
    // The key names of a section in file order (each name once).
    QStringList keys(const QString &section) const;

    // Writes the file whole; on failure (or for a file that is no text or could not
    // be read) returns false and sets errorString(), which names the file and the
    // reason. The file is then exactly as it was.
    bool save();
    QString errorString() const { return error_; }

    // One-shot helpers.
    static std::optional<QString> read(const QString &path, const QString &section, const QString &key);
    static bool write(const QString &path, const QString &section, const QString &key, const QString &value,
                      QString *error = nullptr);

    // Whether bytes read from a settings file are text.
    static bool isTextData(const QByteArray &data);

private:
    struct Line {
        QString text;     // decoded, without its line end
        QByteArray bytes; // as stored, without its line end
        QByteArray end;   // "\r\n", "\n", "\r", or empty for a last line without one
    };
    struct Span {
        qsizetype header = -1; // line of "[section]", -1 when the section is missing
        qsizetype end = 0;     // one past its last line
    };
    Span findSection(const QString &section) const;
    // Index of the key's line within the span, or -1.
    qsizetype findKey(const Span &span, const QString &key) const;
    Line newLine(const QString &text) const;
    void insertLine(qsizetype at, const QString &text);

    QString path_;
    QList<Line> lines_;
    QString error_;
    QString unusable_; // set with text_ still true: the file could not be read
    QByteArray bom_;             // a UTF-8 byte order mark the file starts with
    QByteArray eol_ = "\n";      // the line end of added lines: the file's first one
    Encoding encoding_ = Encoding::Utf8;
    bool text_ = true;
};

} // namespace mq
