#pragma once
#include <QString>
#include <QStringList>
#include <optional>

namespace mq {

// A settings file with the behaviour of the classic profile-string functions:
// section and key names compare without regard to case, values are read up to
// 255 characters, an absent key is distinct from an empty value, a write replaces
// or appends one key and keeps every other line, the file and the section are
// created when missing. Saving is atomic.
class ProfileFile {
public:
    static constexpr int kMaxValueLength = 255;

    explicit ProfileFile(QString path);

    const QString &path() const { return path_; }

    // Reads the file from disk (a missing file reads as empty). Returns false when
    // the file exists but cannot be read.
    bool load();

    std::optional<QString> value(const QString &section, const QString &key) const;
    QString valueOr(const QString &section, const QString &key, const QString &fallback) const;
    void setValue(const QString &section, const QString &key, const QString &value);
    // The key names of a section in file order (each name once).
    QStringList keys(const QString &section) const;

    // Writes the lines atomically; on failure returns false and sets errorString().
    bool save();
    QString errorString() const { return error_; }

    // One-shot helpers.
    static std::optional<QString> read(const QString &path, const QString &section, const QString &key);
    static bool write(const QString &path, const QString &section, const QString &key, const QString &value,
                      QString *error = nullptr);

private:
    struct Span {
        qsizetype header = -1; // line of "[section]", -1 when the section is missing
        qsizetype end = 0;     // one past its last line
    };
    Span findSection(const QString &section) const;
    // Index of the key's line within the span, or -1.
    qsizetype findKey(const Span &span, const QString &key) const;

    QString path_;
    QStringList lines_;
    QString error_;
    bool crlf_ = false; // the file's lines end with CR LF
    bool bom_ = false;  // the file starts with a UTF-8 byte order mark
};

} // namespace mq
