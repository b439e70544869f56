#pragma once
#include "profilefile.h"
#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringView>
#include <QVarLengthArray>
#include <optional>

// The text of a settings file, line by line: its names, values and encodings,
// shared by ProfileFile's reading (profilefile.cpp) and its changes and saving
// (profilefilesave.cpp). Inline: they run for every line read.
namespace mq::profiletext {

inline constexpr char kGb18030[] = "GB18030";
inline const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// The decoder of the lines of files in `encoding`, one per thread; a byte order
// mark inside a file stays a character. Each line is decoded alone: what one line
// leaves unfinished is not carried into the next.
inline QStringDecoder &lineDecoder(ProfileFile::Encoding encoding)
{
    if (encoding == ProfileFile::Encoding::Gb18030) {
        thread_local QStringDecoder gb18030(kGb18030, QStringDecoder::Flag::ConvertInitialBom);
        gb18030.resetState();
        return gb18030;
    }
    thread_local QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    utf8.resetState();
    return utf8;
}

// Blanks and tabs around names and values are not part of them.
inline QStringView trimmedIni(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && (s[b] == QLatin1Char(' ') || s[b] == QLatin1Char('\t')))
        ++b;
    while (e > b && (s[e - 1] == QLatin1Char(' ') || s[e - 1] == QLatin1Char('\t')))
        --e;
    return s.mid(b, e - b);
}

// The name of a "[section]" line, or nothing when the line is no header.
inline std::optional<QStringView> sectionName(QStringView line)
{
    const QStringView t = trimmedIni(line);
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    return trimmedIni(close < 0 ? t.mid(1) : t.mid(1, close - 1));
}

// The key name of a "key=value" line, or nothing.
inline std::optional<QStringView> keyName(QStringView line)
{
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return std::nullopt;
    const QStringView t = trimmedIni(line);
    if (t.startsWith(QLatin1Char(';')))
        return std::nullopt; // a comment
    return trimmedIni(line.left(eq));
}

inline bool sameName(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// What the index files a name under: a hash of its case-folded characters, equal
// for names that are the same without regard to case (sameName tells them apart).
inline quint64 nameHash(QStringView name)
{
    quint64 h = 14695981039346656037ULL; // FNV-1a
    const auto add = [&h](char32_t c) {
        h = (h ^ c) * 1099511628211ULL;
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        char32_t c = name[i].unicode();
        if (c < 0x80) {
            add(c >= u'A' && c <= u'Z' ? c + 32 : c);
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name[i], name[i + 1]);
            ++i;
        }
        add(QChar::toCaseFolded(c));
    }
    return h;
}

// The first kMaxValueLength characters (code points) of a value.
inline QString cutValue(QStringView v)
{
    qsizetype i = 0;
    for (int n = 0; i < v.size() && n < ProfileFile::kMaxValueLength; ++n)
        i += (v[i].isHighSurrogate() && i + 1 < v.size() && v[i + 1].isLowSurrogate()) ? 2 : 1;
    return v.left(i).toString();
}

// The value of a key's line.
inline QString valueIn(QStringView line)
{
    return cutValue(trimmedIni(line.mid(line.indexOf(QLatin1Char('=')) + 1)));
}

inline bool isUtf8(QByteArrayView data)
{
    QStringDecoder d(QStringDecoder::Utf8);
    (void)QString(d.decode(data));
    return !d.hasError();
}

inline QString decodedLine(QByteArrayView bytes, ProfileFile::Encoding encoding)
{
    return lineDecoder(encoding).decode(bytes);
}

// The same into `buffer`, kept for the next line.
inline QStringView decodedLine(QByteArrayView bytes, ProfileFile::Encoding encoding,
                               QVarLengthArray<QChar, 256> &buffer)
{
    QStringDecoder &d = lineDecoder(encoding);
    buffer.resize(d.requiredSpace(bytes.size()));
    const QChar *end = d.appendToBuffer(buffer.data(), bytes);
    return QStringView(buffer.data(), end - buffer.data());
}

inline QByteArray encoded(const QString &text, ProfileFile::Encoding encoding)
{
    if (encoding == ProfileFile::Encoding::Gb18030) {
        QStringEncoder e(kGb18030);
        return e.encode(text);
    }
    return text.toUtf8();
}

inline QString nativePath(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

} // namespace mq::profiletext
