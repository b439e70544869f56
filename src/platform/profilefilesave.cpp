#include "profilefile.h"
#include "profiletext.h"
#include "filelock.h"
#include "pendingfile.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace mq {

using namespace profiletext;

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
