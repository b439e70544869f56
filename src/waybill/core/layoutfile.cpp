#include "waybill/core/layoutfile.h"
#include "printing/numberrule.h"
#include "printing/textrules.h"
#include "ui/formwindow.h"
#include "printing/fontsize.h"
#include <QDir>
#include <QFileInfo>
#include <vector>

namespace mq {

namespace {
const QString kReadSection = QStringLiteral("Myapp");
const QString kWriteSection = QStringLiteral("MyApp");

// The section a key is written into.
QString sectionOf(const SectionKey &key)
{
    return key.section ? QString::fromLatin1(key.section) : kWriteSection;
}

// The keys of the key table in its order, each into "MyApp".
std::vector<SectionKey> inKeyOrder(std::span<const LayoutKey> keys)
{
    std::vector<SectionKey> order;
    order.reserve(keys.size());
    for (const LayoutKey &k : keys)
        order.push_back({k.key});
    return order;
}

} // namespace

LayoutFile::LayoutFile(QString path, std::span<const LayoutKey> keys) : path_(path), keys_(keys), file_(path) {}

StoredValueReport LayoutFile::load()
{
    file_.load(); // a file that cannot be read or is no text holds no key
    read_.clear();
    overwritten_.clear();
    StoredValueReport report = StoredValueReport::forFile(path_);
    report.unusableFile = file_.unusableReason();
    return report;
}

void LayoutFile::noteRead(const char *key, const std::optional<QString> &stored, const QString &held)
{
    read_.insert(idOf(kWriteSection, QString::fromLatin1(key)), {stored, held});
}

QString LayoutFile::pathFor(const QString &programFolder, const char *formName)
{
    return QDir(programFolder).filePath(QString::fromLatin1(formName) + QStringLiteral(".ini"));
}

QString LayoutFile::unsavedMessage(const QString &what) const
{
    return what + QStringLiteral("没有保存：") + error_ + QStringLiteral("。\n所做的修改仍在框中，可以再按“保存”。");
}

StoredValueReport LayoutFile::readInto(FormWindow &window)
{
    StoredValueReport report = load();
    for (const LayoutKey &k : keys_) {
        if (k.kind == KeyKind::WriteOnly)
            continue;
        const std::optional<QString> stored = file_.value(kReadSection, QString::fromLatin1(k.key));
        const std::optional<QString> replaced = stored ? usableOr(k, *stored, defaultFontSize) : std::nullopt;
        if (replaced)
            report.values << UnusableValue{{}, QString::fromLatin1(k.key), *stored, *replaced};
        const QString held = replaced ? *replaced : readValue(k.kind, stored);
        window.setText(holderBox(k.key), held);
        noteRead(k.key, stored, held);
    }
    return report;
}

std::optional<QString> LayoutFile::usableOr(const LayoutKey &key, const QString &stored, double defaultSize)
{
    if (key.kind == KeyKind::Offset && !storedNumber(stored, storedOffsetTwips))
        return QStringLiteral("0");
    if (key.kind == KeyKind::Size && !usableFontSize(stored))
        return writtenNumber(defaultSize);
    if (key.kind == KeyKind::Switch && !storedNumber(stored, storedSwitch))
        return QStringLiteral("1");
    return std::nullopt;
}

QList<UnusableValue> LayoutFile::replaceUnusable(FormWindow &window, std::span<const LayoutKey> keys,
                                                 double defaultSize)
{
    QList<UnusableValue> unusable;
    for (const LayoutKey &k : keys) {
        const QString held = window.text(holderBox(k.key));
        if (const std::optional<QString> replaced = usableOr(k, held, defaultSize)) {
            unusable << UnusableValue{{}, QString::fromLatin1(k.key), held, *replaced};
            window.setText(holderBox(k.key), *replaced);
            if (auto read = read_.find(idOf(kWriteSection, QString::fromLatin1(k.key))); read != read_.end())
                read->held = *replaced;
        }
    }
    return unusable;
}

QString LayoutFile::readValue(KeyKind kind, const std::optional<QString> &stored)
{
    switch (kind) {
    case KeyKind::Size:
        // Shown and printed as the default where none is stored or it is unusable.
        return stored && usableFontSize(*stored) ? *stored : writtenNumber(defaultFontSize);
    case KeyKind::Text:
        return stored.value_or(QString());
    case KeyKind::Switch:
        return stored.value_or(QStringLiteral("1"));
    case KeyKind::Offset:
    case KeyKind::Carried:
    case KeyKind::WriteOnly:
        break;
    }
    return stored.value_or(QStringLiteral("0"));
}

void LayoutFile::keepShown(const FormWindow &window)
{
    keepShown(window, inKeyOrder(keys_));
}

bool LayoutFile::writeFrom(const FormWindow &window)
{
    return writeFrom(window, inKeyOrder(keys_));
}

StoredValueReport LayoutFile::readInto(FormWindow &window, std::span<const DefaultedKey> order)
{
    StoredValueReport report = load();
    for (const DefaultedKey &k : order) {
        const std::optional<QString> stored = file_.value(kReadSection, QString::fromLatin1(k.key));
        const QString held = stored.value_or(QString::fromUtf8(k.fallback));
        window.setText(holderBox(k.key), held);
        noteRead(k.key, stored, held);
    }
    return report;
}

void LayoutFile::keepShown(const FormWindow &window, std::span<const SectionKey> order)
{
    for (const SectionKey &k : order) {
        const QString key = QString::fromLatin1(k.key);
        if (!read_.contains(idOf(sectionOf(k), key)))
            read_.insert(idOf(sectionOf(k), key), {file_.value(sectionOf(k), key), window.text(holderBox(k.key))});
    }
}

bool LayoutFile::writeFrom(const FormWindow &window, std::span<const SectionKey> order)
{
    notText_ = false;
    // The save makes these changes again in the file as it is then; a file that
    // cannot be read then is refused: its other lines would be lost.
    ProfileFile file = file_;
    for (const SectionKey &k : order) {
        const QString section = sectionOf(k);
        const QString key = QString::fromLatin1(k.key);
        const QString holds = window.text(holderBox(k.key));
        const auto read = read_.constFind(idOf(section, key));
        if (read == read_.cend()) { // never read: written at every save
            file.setValue(section, key, holds);
            continue;
        }
        if (read->stored != read->held) // what stood for an absent or unusable value
            file.setValueIfUnchanged(section, key, read->held, read->stored);
        if (holds != read->held)
            file.setValue(section, key, holds, read->held);
    }
    if (!file.save()) { // the file stays exactly as it was
        notText_ = !file.isText();
        error_ = file.errorString();
        return false;
    }
    error_.clear();
    overwritten_.clear();
    for (const ProfileFile::KeyName &k : file.overwritten())
        if (!overwritten_.contains(k.key))
            overwritten_ << k.key;
    // What this save wrote, or left to another copy's value, is what the window read.
    for (const SectionKey &k : order) {
        const QString holds = window.text(holderBox(k.key));
        read_.insert(idOf(sectionOf(k), QString::fromLatin1(k.key)), {holds, holds});
    }
    file_ = std::move(file);
    return true;
}

} // namespace mq
