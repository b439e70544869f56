#include "profilefile.h"
#include "regularfile.h"
#include "filelock.h"
#include "pendingfile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QVarLengthArray>
#include <algorithm>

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

// What the index files a name under: a hash of its case-folded characters, equal
// for names that are the same without regard to case (sameName tells them apart).
quint64 nameHash(QStringView name)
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
QString cutValue(QStringView v)
{
    qsizetype i = 0;
    for (int n = 0; i < v.size() && n < ProfileFile::kMaxValueLength; ++n)
        i += (v[i].isHighSurrogate() && i + 1 < v.size() && v[i + 1].isLowSurrogate()) ? 2 : 1;
    return v.left(i).toString();
}

// The value of a key's line.
QString valueIn(QStringView line)
{
    return cutValue(trimmedIni(line.mid(line.indexOf(QLatin1Char('=')) + 1)));
}

const char kGb18030[] = "GB18030";
const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

bool isUtf8(QByteArrayView data)
{
    QStringDecoder d(QStringDecoder::Utf8);
    (void)QString(d.decode(data));
    return !d.hasError();
}

// The decoder of the lines of files in `encoding`, one per thread; a byte order
// mark inside a file stays a character. Each line is decoded alone: what one line
// leaves unfinished is not carried into the next.
QStringDecoder &lineDecoder(ProfileFile::Encoding encoding)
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

QString decodedLine(QByteArrayView bytes, ProfileFile::Encoding encoding)
{
    return lineDecoder(encoding).decode(bytes);
}

// The same into `buffer`, kept for the next line.
QStringView decodedLine(QByteArrayView bytes, ProfileFile::Encoding encoding, QVarLengthArray<QChar, 256> &buffer)
{
    QStringDecoder &d = lineDecoder(encoding);
    buffer.resize(d.requiredSpace(bytes.size()));
    const QChar *end = d.appendToBuffer(buffer.data(), bytes);
    return QStringView(buffer.data(), end - buffer.data());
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

ProfileFile::ProfileFile(QString path) : path_(std::move(path))
{
    clear();
}

bool ProfileFile::isTextData(const QByteArray &data)
{
    return !data.contains('\0') && !data.startsWith("\xFF\xFE") && !data.startsWith("\xFE\xFF");
}

void ProfileFile::clear()
{
    source_.clear();
    owned_.clear();
    blocks_ = {Block()};
    sections_ = {};
    changes_.clear();
    error_.clear();
    bom_.clear();
    eol_ = LineEnd::Lf;
    encoding_ = Encoding::Utf8;
    text_ = true;
    unusable_.clear();
}

bool ProfileFile::load()
{
    clear();
    overwritten_.clear();
    bool absent = false;
    if (!readRegularFile(path_, kMaxFileSize, &source_, &unusable_, &absent)) {
        source_.clear();
        error_ = QStringLiteral("设置文件 %1 无法读取（%2）").arg(nativePath(path_), unusable_);
        return false;
    }
    if (absent)
        return true;
    if (!isTextData(source_)) {
        source_.clear();
        text_ = false; // holds no key, and is never rewritten
        unusable_ = QStringLiteral("不是文本文件（含有空字符，或是 UTF-16 等其他编码）");
        return true;
    }
    parse();
    return true;
}

void ProfileFile::parse()
{
    if (source_.startsWith(kUtf8Bom)) {
        bom_ = kUtf8Bom;
        source_.remove(0, bom_.size());
    }
    if (!isUtf8(source_) && QStringDecoder(kGb18030).isValid())
        encoding_ = Encoding::Gb18030;

    // CR and LF are single bytes in both encodings: no character holds them.
    QVarLengthArray<QChar, 256> buffer;
    const QByteArrayView data(source_);
    qsizetype start = 0;
    bool first = true;
    const auto add = [&](qsizetype end, LineEnd lineEnd) {
        const Line line{start, end - start, -1, lineEnd};
        addLine(line, decodedLine(data.sliced(start, end - start), encoding_, buffer));
        if (first && lineEnd != LineEnd::None)
            eol_ = lineEnd;
        first = false;
    };
    for (qsizetype i = 0; i < data.size();) {
        const char c = data.at(i);
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        const bool crlf = c == '\r' && i + 1 < data.size() && data.at(i + 1) == '\n';
        add(i, crlf ? LineEnd::CrLf : c == '\r' ? LineEnd::Cr : LineEnd::Lf);
        i += crlf ? 2 : 1;
        start = i;
    }
    if (start < data.size())
        add(data.size(), LineEnd::None);
}

void ProfileFile::addLine(const Line &line, QStringView text)
{
    if (const auto name = sectionName(text)) {
        startSection(line, *name);
        return;
    }
    Block &block = blocks_.last();
    block.lines.append(line);
    // Keys before the first header belong to no section.
    if (blocks_.size() > 1)
        noteKey(block, block.lines.size() - 1, text);
}

void ProfileFile::startSection(const Line &header, QStringView name)
{
    // The first of two sections of one name is the section.
    file(sections_, name, blocks_.size(), [&](qsizetype b) { return sameName(blocks_.at(b).name, name); });
    blocks_.append(Block());
    blocks_.last().name = name.toString();
    blocks_.last().lines.append(header);
}

void ProfileFile::noteKey(Block &block, qsizetype at, QStringView text) const
{
    const auto name = keyName(text);
    if (!name)
        return;
    // The first of two keys of one name is the key; a later one only takes space.
    const auto same = [&](qsizetype line) { return sameName(*keyName(textOf(block.lines.at(line))), *name); };
    if (file(block.keys, *name, at, same))
        block.keyOrder.append(at);
}

QByteArrayView ProfileFile::bytesOf(const Line &line) const
{
    if (line.owned >= 0)
        return owned_.at(line.owned);
    return QByteArrayView(source_).sliced(line.from, line.size);
}

QString ProfileFile::textOf(const Line &line) const
{
    return decodedLine(bytesOf(line), encoding_);
}

template<typename Same>
bool ProfileFile::file(Index &index, QStringView name, qsizetype at, Same same)
{
    const qsizetype before = index.byHash.size();
    qsizetype &place = index.byHash[nameHash(name)];
    if (index.byHash.size() > before) {
        place = at;
        return true;
    }
    if (same(place) || std::any_of(index.shared.cbegin(), index.shared.cend(), same))
        return false;
    index.shared.append(at); // another name has this hash
    return true;
}

template<typename Same>
qsizetype ProfileFile::lookUp(const Index &index, QStringView name, Same same)
{
    if (const auto it = index.byHash.constFind(nameHash(name)); it != index.byHash.cend() && same(*it))
        return *it;
    for (const qsizetype at : index.shared)
        if (same(at))
            return at;
    return -1;
}

const ProfileFile::Block *ProfileFile::section(QStringView name) const
{
    const qsizetype at = lookUp(sections_, name, [&](qsizetype b) { return sameName(blocks_.at(b).name, name); });
    return at < 0 ? nullptr : &blocks_.at(at);
}

qsizetype ProfileFile::findKey(const Block &block, QStringView key, QString *text) const
{
    return lookUp(block.keys, key, [&](qsizetype at) {
        QString t = textOf(block.lines.at(at));
        if (!sameName(*keyName(t), key))
            return false;
        if (text)
            *text = std::move(t);
        return true;
    });
}

std::optional<QString> ProfileFile::value(const QString &section, const QString &key) const
{
    const Block *block = this->section(section);
    QString text;
    if (!block || findKey(*block, key, &text) < 0)
        return std::nullopt;
    return valueIn(text);
}

QString ProfileFile::valueOr(const QString &section, const QString &key, const QString &fallback) const
{
    return value(section, key).value_or(fallback);
}

QStringList ProfileFile::keys(const QString &section) const
{
    QStringList out;
    const Block *block = this->section(section);
    if (!block)
        return out;
    out.reserve(block->keyOrder.size());
    for (const qsizetype i : block->keyOrder)
        out << keyName(textOf(block->lines.at(i)))->toString();
    return out;
}

QList<std::pair<QString, QString>> ProfileFile::entries(const QString &section) const
{
    QList<std::pair<QString, QString>> out;
    const Block *block = this->section(section);
    if (!block)
        return out;
    out.reserve(block->keyOrder.size());
    for (const qsizetype i : block->keyOrder) {
        const QString text = textOf(block->lines.at(i));
        out.append({keyName(text)->toString(), valueIn(text)});
    }
    return out;
}

ProfileFile::Line ProfileFile::newLine(const QString &text)
{
    owned_.append(encoded(text, encoding_));
    return {0, 0, owned_.size() - 1, eol_};
}

ProfileFile::Line *ProfileFile::lastLine()
{
    for (qsizetype b = blocks_.size() - 1; b >= 0; --b)
        if (!blocks_.at(b).lines.isEmpty())
            return &blocks_[b].lines.last();
    return nullptr;
}

bool ProfileFile::apply(const QString &section, const QString &key, const QString &value)
{
    const QString text = key + QLatin1Char('=') + value;
    const Block *found = this->section(section);
    if (!found) {
        // A new section at the end of the file.
        if (Line *last = lastLine(); last && last->end == LineEnd::None)
            last->end = eol_; // the last line had no end of its own
        const QString header = QLatin1Char('[') + section + QLatin1Char(']');
        startSection(newLine(header), *sectionName(header));
        Block &block = blocks_.last();
        block.lines.append(newLine(text));
        noteKey(block, 1, text);
        return true;
    }
    Block &block = blocks_[found - blocks_.constData()];
    if (const qsizetype k = findKey(block, key); k >= 0) {
        if (this->value(section, key) == value)
            return false; // the line already says so: its bytes stay as they are
        block.lines[k] = Line{0, 0, newLine(text).owned, block.lines.at(k).end};
        return true;
    }
    // After the section's last line that is not blank: only blank lines, which hold
    // no key, move down.
    qsizetype at = block.lines.size();
    while (at > 1 && trimmedIni(textOf(block.lines.at(at - 1))).isEmpty())
        --at;
    if (block.lines.at(at - 1).end == LineEnd::None)
        block.lines[at - 1].end = eol_; // the last line had no end of its own
    block.lines.insert(at, newLine(text));
    noteKey(block, at, text);
    return true;
}

void ProfileFile::setValue(const QString &section, const QString &key, const QString &value)
{
    std::optional<QString> before = this->value(section, key);
    if (apply(section, key, value))
        changes_.append({section, key, value, std::move(before), false});
}

void ProfileFile::setValue(const QString &section, const QString &key, const QString &value,
                           const std::optional<QString> &asRead)
{
    apply(section, key, value);
    changes_.append({section, key, value, asRead, false});
}

void ProfileFile::setValueIfUnchanged(const QString &section, const QString &key, const QString &value,
                                      const std::optional<QString> &asRead)
{
    if (this->value(section, key) == asRead)
        apply(section, key, value);
    changes_.append({section, key, value, asRead, true});
}

QByteArray ProfileFile::bytes() const
{
    static const QByteArray ends[] = {QByteArray(), QByteArrayLiteral("\n"), QByteArrayLiteral("\r"),
                                      QByteArrayLiteral("\r\n")};
    QByteArray data = bom_;
    data.reserve(source_.size() + bom_.size() + 1024);
    for (const Block &block : blocks_)
        for (const Line &l : block.lines) {
            data += bytesOf(l);
            data += ends[int(l.end)];
        }
    return data;
}

void (*ProfileFile::holdWhileSavingForTests)() = nullptr;

bool ProfileFile::save()
{
    error_.clear();
    // Held from the read to the rename: another copy saving this file meanwhile
    // saves before or after, never in between. The lock lies beside the name the
    // program knows the file by, never where a link leads (which may be anywhere).
    FileLock lock(path_);
    if (!lock.lock()) {
        error_ = lock.busy() ? QStringLiteral("设置文件 %1 正在被另一个程序保存，请稍后再试").arg(nativePath(path_))
                             : QStringLiteral("设置文件 %1 无法写入（%2）").arg(nativePath(path_), lock.errorString());
        return false;
    }
    // The file as it is now, and this object's changes made in it.
    ProfileFile now(path_);
    now.load();
    // What the file is now is what this object says of it, also when it is refused.
    text_ = now.text_;
    unusable_ = now.unusable_;
    if (now.text_ && !now.unusable_.isEmpty()) {
        // Its other lines could not be read: replacing it would lose them.
        error_ = QStringLiteral("设置文件 %1 无法写入（%2）").arg(nativePath(path_), now.unusable_);
        return false;
    }
    if (!now.text_) {
        error_ = QStringLiteral("设置文件 %1 不是文本文件，未保存。").arg(nativePath(path_));
        return false;
    }
    QList<KeyName> overwritten;
    const auto named = [&overwritten](const Change &c) {
        return std::any_of(overwritten.cbegin(), overwritten.cend(), [&c](const KeyName &k) {
            return sameName(k.section, c.section) && sameName(k.key, c.key);
        });
    };
    for (const Change &c : changes_) {
        const std::optional<QString> there = now.value(c.section, c.key);
        if (c.ifUnchanged) {
            if (there == c.asRead)
                now.apply(c.section, c.key, c.value);
            continue;
        }
        if (there != c.asRead && there != c.value && !named(c))
            overwritten.append({c.section, c.key});
        now.apply(c.section, c.key, c.value);
    }
    const QByteArray bytes = now.bytes();
    if (bytes.size() > kMaxFileSize) {
        // It could not be read back: the next start would work on defaults.
        error_ = QStringLiteral("设置文件 %1 将超过上限（%2 字节），未保存").arg(nativePath(path_)).arg(kMaxFileSize);
        return false;
    }
    if (holdWhileSavingForTests)
        holdWhileSavingForTests();

    QString why;
    if (!PendingFile::writeWhole(path_, bytes, &why)) {
        error_ = QStringLiteral("设置文件 %1 无法写入（%2）").arg(nativePath(path_), why);
        return false;
    }
    now.overwritten_ = std::move(overwritten);
    *this = std::move(now);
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
