#include "profilefile.h"
#include <QDir>
#include <QFile>
#include <QSaveFile>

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

} // namespace

ProfileFile::ProfileFile(QString path) : path_(std::move(path)) {}

bool ProfileFile::load()
{
    lines_.clear();
    error_.clear();
    crlf_ = false;
    bom_ = false;
    QFile f(path_);
    if (!f.exists())
        return true;
    if (!f.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path_), f.errorString());
        return false;
    }
    QByteArray data = f.readAll();
    if (data.startsWith("\xEF\xBB\xBF")) {
        bom_ = true;
        data.remove(0, 3);
    }
    if (data.isEmpty())
        return true;
    crlf_ = data.contains("\r\n");
    const QString text = QString::fromUtf8(data);
    lines_ = text.split(QLatin1Char('\n'));
    if (lines_.last().isEmpty())
        lines_.removeLast(); // the end of the last line, not a line of its own
    for (QString &l : lines_)
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    return true;
}

ProfileFile::Span ProfileFile::findSection(const QString &section) const
{
    Span span;
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const auto name = sectionName(lines_.at(i));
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
        const auto name = keyName(lines_.at(i));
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
    const QString &line = lines_.at(i);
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
        const auto name = keyName(lines_.at(i));
        if (!name)
            continue;
        const QString k = name->toString();
        if (!out.contains(k, Qt::CaseInsensitive))
            out << k;
    }
    return out;
}

void ProfileFile::setValue(const QString &section, const QString &key, const QString &value)
{
    const QString line = key + QLatin1Char('=') + value;
    const Span span = findSection(section);
    if (span.header < 0) {
        lines_ << QLatin1Char('[') + section + QLatin1Char(']') << line;
        return;
    }
    const qsizetype i = findKey(span, key);
    if (i >= 0) {
        lines_[i] = line;
        return;
    }
    // After the section's last line that is not blank.
    qsizetype at = span.end;
    while (at > span.header + 1 && trimmedIni(lines_.at(at - 1)).isEmpty())
        --at;
    lines_.insert(at, line);
}

bool ProfileFile::save()
{
    error_.clear();
    const QString eol = crlf_ ? QStringLiteral("\r\n") : QStringLiteral("\n");
    QByteArray data;
    if (bom_)
        data += "\xEF\xBB\xBF";
    for (const QString &l : lines_)
        data += (l + eol).toUtf8();

    QSaveFile f(path_);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit()) {
        error_ = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path_), f.errorString());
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
