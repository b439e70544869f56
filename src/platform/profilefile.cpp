#include "profilefile.h"
#include "fileerrortext.h"
#include "pendingfile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

namespace mq {

namespace {

// Blanks and tabs around names and values are not part of them.
QStringView trimmedIni(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && (s[b] == QLatin1Char(' ') || s[b] == QLatin1Char('\t')))
        ++b;
    while (e > b && (s[e - 1] == QLatin1Char(' ') || s[e - 1] == QLatin1Char('\t')))
        --e;
    return s.mid(b, e - b);
}

// The name of a "[section]" line, or nothing when the line is no header.
std::optional<QStringView> sectionName(QStringView line)
{
    const QStringView t = trimmedIni(line);
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    return trimmedIni(close < 0 ? t.mid(1) : t.mid(1, close - 1));
}

// The key name of a "key=value" line, or nothing.
std::optional<QStringView> keyName(QStringView line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return std::nullopt;
    const QStringView t = trimmedIni(line);
    if (t.startsWith(QLatin1Char(';')))
        return std::nullopt; // a comment
    return trimmedIni(line.left(eq));
}

bool sameName(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The first kMaxValueLength characters (code points) of a value.
QString cutValue(QStringView v)
{
    qsizetype i = 0;
    for (int n = 0; i < v.size() && n < ProfileFile::kMaxValueLength; ++n)
        i += (v[i].isHighSurrogate() && i + 1 < v.size() && v[i + 1].isLowSurrogate()) ? 2 : 1;
    return v.left(i).toString();
}

const char kGb18030[] = "GB18030";
const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

bool isUtf8(const QByteArray &data)
{
    QStringDecoder d(QStringDecoder::Utf8);
    (void)QString(d.decode(data));
    return !d.hasError();
}

// A line's bytes as text; a byte order mark inside the file stays a character.
QString decoded(const QByteArray &bytes, ProfileFile::Encoding encoding)
{
    QStringDecoder d = encoding == ProfileFile::Encoding::Gb18030
                           ? QStringDecoder(kGb18030, QStringDecoder::Flag::ConvertInitialBom)
                           : QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return d.decode(bytes);
}

QByteArray encoded(const QString &text, ProfileFile::Encoding encoding)
{
    if (encoding == ProfileFile::Encoding::Gb18030) {
        QStringEncoder e(kGb18030);
        return e.encode(text);
    }
    return text.toUtf8();
}

QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace

ProfileFile::ProfileFile(QString path) : path_(std::move(path)) {}

bool ProfileFile::isTextData(const QByteArray &data)
{
    return !data.contains('\0') && !data.startsWith("\xFF\xFE") && !data.startsWith("\xFE\xFF");
}

bool ProfileFile::load()
{
    lines_.clear();
    error_.clear();
    bom_.clear();
    eol_ = QByteArrayLiteral("\n");
    encoding_ = Encoding::Utf8;
    text_ = true;
    unusable_.clear();
    QByteArray data;
    bool absent = false;
    if (!PendingFile::readRegularFile(path_, kMaxFileSize, &data, &unusable_, &absent)) {
        error_ = QStringLiteral("设置文件 %1 无法读取（%2）").arg(nativePath(path_), unusable_);
        return false;
    }
    if (absent)
        return true;
    if (!isTextData(data)) {
        text_ = false; // holds no key, and is never rewritten
        unusable_ = QStringLiteral("不是文本文件（含有空字符，或是 UTF-16 等其他编码）");
        return true;
    }
    if (data.startsWith(kUtf8Bom)) {
        bom_ = kUtf8Bom;
        data.remove(0, bom_.size());
    }
    if (!isUtf8(data) && QStringDecoder(kGb18030).isValid())
        encoding_ = Encoding::Gb18030;

    // CR and LF are single bytes in both encodings: no character holds them.
    qsizetype start = 0;
    for (qsizetype i = 0; i < data.size();) {
        const char c = data.at(i);
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        const qsizetype endLength = (c == '\r' && i + 1 < data.size() && data.at(i + 1) == '\n') ? 2 : 1;
        const QByteArray bytes = data.mid(start, i - start);
        lines_.append({decoded(bytes, encoding_), bytes, data.mid(i, endLength)});
        i += endLength;
        start = i;
    }
    if (start < data.size()) {
        const QByteArray bytes = data.mid(start);
        lines_.append({decoded(bytes, encoding_), bytes, QByteArray()});
    }
    if (!lines_.isEmpty() && !lines_.first().end.isEmpty())
        eol_ = lines_.first().end;
    return true;
}

ProfileFile::Span ProfileFile::findSection(const QString &section) const
{
    Span span;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const auto name = sectionName(lines_.at(i).text);
        if (!name)
            continue;
        if (span.header >= 0) {
            span.end = i;
            return span;
        }
        if (sameName(*name, section))
            span.header = i;
    }
    span.end = lines_.size();
    return span;
}

qsizetype ProfileFile::findKey(const Span &span, const QString &key) const
{
    if (span.header < 0)
        return -1;
    for (qsizetype i = span.header + 1; i < span.end; ++i) {
        const auto name = keyName(lines_.at(i).text);
        if (name && sameName(*name, key))
            return i;
    }
    return -1;
}

std::optional<QString> ProfileFile::value(const QString &section, const QString &key) const
{
    const qsizetype i = findKey(findSection(section), key);
    if (i < 0)
        return std::nullopt;
    const QString &line = lines_.at(i).text;
    return cutValue(trimmedIni(QStringView(line).mid(line.indexOf(QLatin1Char('=')) + 1)));
}

QString ProfileFile::valueOr(const QString &section, const QString &key, const QString &fallback) const
{
    return value(section, key).value_or(fallback);
}

QStringList ProfileFile::keys(const QString &section) const
{
    QStringList out;
    const Span span = findSection(section);
    if (span.header < 0)
        return out;
    for (qsizetype i = span.header + 1; i < span.end; ++i) {
        const auto name = keyName(lines_.at(i).text);
        if (!name)
            continue;
        const QString k = name->toString();
        if (!out.contains(k, Qt::CaseInsensitive))
            out << k;
    }
    return out;
}

ProfileFile::Line ProfileFile::newLine(const QString &text) const
{
    return {text, encoded(text, encoding_), eol_};
}

void ProfileFile::insertLine(qsizetype at, const QString &text)
{
    if (at > 0 && lines_.at(at - 1).end.isEmpty())
        lines_[at - 1].end = eol_; // the last line had no end of its own
    lines_.insert(at, newLine(text));
}

void ProfileFile::setValue(const QString &section, const QString &key, const QString &value)
{
    const QString line = key + QLatin1Char('=') + value;
    const Span span = findSection(section);
    if (span.header < 0) {
        insertLine(lines_.size(), QLatin1Char('[') + section + QLatin1Char(']'));
        insertLine(lines_.size(), line);
        return;
    }
    const qsizetype i = findKey(span, key);
    if (i >= 0) {
        if (this->value(section, key) == value)
            return; // the line already says so: its bytes stay as they are
        Line &l = lines_[i];
        l.text = line;
        l.bytes = encoded(line, encoding_);
        return;
    }
    // After the section's last line that is not blank.
    qsizetype at = span.end;
    while (at > span.header + 1 && trimmedIni(lines_.at(at - 1).text).isEmpty())
        --at;
    insertLine(at, line);
}

bool ProfileFile::save()
{
    error_.clear();
    if (text_ && !unusable_.isEmpty()) {
        // Its other lines could not be read: replacing it would lose them.
        error_ = QStringLiteral("设置文件 %1 无法写入（%2）").arg(nativePath(path_), unusable_);
        return false;
    }
    if (!text_) {
        error_ = QStringLiteral("设置文件 %1 不是文本文件，未保存。").arg(nativePath(path_));
        return false;
    }
    QByteArray data = bom_;
    for (const Line &l : lines_)
        data += l.bytes + l.end;

    QString why;
    if (!PendingFile::writeWhole(path_, data, &why)) {
        error_ = QStringLiteral("设置文件 %1 无法写入（%2）").arg(nativePath(path_), why);
        return false;
    }
    return true;
}

std::optional<QString> ProfileFile::read(const QString &path, const QString &section, const QString &key)
{
    ProfileFile f(path);
    if (!f.load())
        return std::nullopt;
    return f.value(section, key);
}

bool ProfileFile::write(const QString &path, const QString &section, const QString &key, const QString &value,
                        QString *error)
{
    ProfileFile f(path);
    bool ok = f.load(); // an unreadable file is not replaced: its other lines would be lost
    if (ok) {
        f.setValue(section, key, value);
        ok = f.save();
    }
    if (!ok && error)
        *error = f.errorString();
    return ok;
}

} // namespace mq
