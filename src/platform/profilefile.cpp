/*
 * Reads a settings file into lines grouped by section and answers lookups through hash indexes
 * over them. Loading resets the object, strips a byte order mark, picks the encoding and cuts the
 * bytes at line ends; a header line opens a new block, and other lines join the last one, where
 * their keys are indexed. A lookup goes from section to key to line and decodes that line anew.
 * Lines as read are offsets into the source bytes, which must therefore stay unchanged after
 * parsing.
 */
#include "profilefile.h"
#include "profiletext.h"
#include "regularfile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QVarLengthArray>
#include <algorithm>

namespace mq {

using namespace profiletext;

ProfileFile::ProfileFile(QString path) : path_(std::move(path))
{
    clear();
}

bool ProfileFile::isTextData(const QByteArray &data)
{
    // The NUL test also catches UTF-16 without a mark once it holds an ASCII character, half of
    // which is a zero byte.
    return !data.contains('\0') && !data.startsWith("\xFF\xFE") && !data.startsWith("\xFE\xFF");
}

void ProfileFile::clear()
{
    source_.clear();
    owned_.clear();
    // Block 0 always exists and takes the lines before the first header, so blocks_.last() is
    // valid from the start and sections begin at index 1.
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
    // Removed before any offset is taken; left in, it would stand in front of the first line's
    // text. bytes() puts it back.
    if (source_.startsWith(kUtf8Bom)) {
        bom_ = kUtf8Bom;
        source_.remove(0, bom_.size());
    }
    // Where Qt offers no GB18030 decoder, the encoding stays UTF-8.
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
        // CR LF counts as one end: in "a\r\nb" the first line ends at 1 and the next starts at 3.
        const bool crlf = c == '\r' && i + 1 < data.size() && data.at(i + 1) == '\n';
        add(i, crlf ? LineEnd::CrLf : c == '\r' ? LineEnd::Cr : LineEnd::Lf);
        i += crlf ? 2 : 1;
        start = i;
    }
    // Data that ends with a line end leaves nothing here, so no extra empty line is added.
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
    // A repeated section gets a block too, though the index refused it: its lines must be written
    // back. The index was given blocks_.size() before this append, which is the place the block
    // takes now.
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
    // `same` may dereference keyName() unchecked because only lines that hold a key are ever
    // filed. Keys are noted from top to bottom, which keeps keyOrder in file order.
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
    // operator[] inserts a missing hash, so growth means the name is new and `same` need not run.
    // If names A and B share a hash, A's place stays in byHash and B's goes to `shared`, where a
    // second B is found and refused.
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
    // A matching hash is no proof of the name, so `same` confirms it before the place is returned.
    if (const auto it = index.byHash.constFind(nameHash(name)); it != index.byHash.cend() && same(*it))
        return *it;
    for (const qsizetype at : index.shared)
        if (same(at))
            return at;
    return -1;
}

// The pointer leads into blocks_ and must not be kept across a call that adds a block.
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
        // Handed out so that value() need not decode the line again; it stays untouched when the
        // key is not found.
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
    // The decoded text is a temporary that lasts to the end of this statement, so the name is
    // copied out within it.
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

} // namespace mq
