#include "waybill/core/layoutfile.h"
#include "printing/numberrule.h"
#include "platform/profilefile.h"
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

// The file read for its values; the report says what it is when it cannot serve.
StoredValueReport loaded(ProfileFile &file)
{
    file.load(); // a file that cannot be read or is no text holds no key
    StoredValueReport report = StoredValueReport::forFile(file.path());
    report.unusableFile = file.unusableReason();
    return report;
}

} // namespace

LayoutFile::LayoutFile(QString path, std::span<const LayoutKey> keys) : path_(std::move(path)), keys_(keys) {}

QString LayoutFile::pathFor(const QString &programFolder, const char *formName)
{
    return QDir(programFolder).filePath(QString::fromLatin1(formName) + QStringLiteral(".ini"));
}

QString LayoutFile::unsavedMessage(const QString &what) const
{
    return what + QStringLiteral("没有保存：") + error_ + QStringLiteral("。\n所做的修改仍在框中，可以再按“保存”。");
}

StoredValueReport LayoutFile::readInto(FormWindow &window) const
{
    ProfileFile file(path_);
    StoredValueReport report = loaded(file);
    for (const LayoutKey &k : keys_) {
        if (k.kind == KeyKind::WriteOnly)
            continue;
        const std::optional<QString> stored = file.value(kReadSection, QString::fromLatin1(k.key));
        const std::optional<QString> replaced = stored ? usableOr(k, *stored, defaultFontSize) : std::nullopt;
        if (replaced)
            report.values << UnusableValue{{}, QString::fromLatin1(k.key), *stored, *replaced};
        window.setText(holderBox(k.key), replaced ? *replaced : readValue(k.kind, stored));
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
                                                 double defaultSize) const
{
    QList<UnusableValue> unusable;
    for (const LayoutKey &k : keys) {
        const QString held = window.text(holderBox(k.key));
        if (const std::optional<QString> replaced = usableOr(k, held, defaultSize)) {
            unusable << UnusableValue{{}, QString::fromLatin1(k.key), held, *replaced};
            window.setText(holderBox(k.key), *replaced);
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

bool LayoutFile::writeFrom(const FormWindow &window)
{
    std::vector<SectionKey> order;
    order.reserve(keys_.size());
    for (const LayoutKey &k : keys_)
        order.push_back({k.key});
    return writeFrom(window, order);
}

StoredValueReport LayoutFile::readInto(FormWindow &window, std::span<const DefaultedKey> order) const
{
    ProfileFile file(path_);
    StoredValueReport report = loaded(file);
    for (const DefaultedKey &k : order)
        window.setText(holderBox(k.key),
                       file.valueOr(kReadSection, QString::fromLatin1(k.key), QString::fromUtf8(k.fallback)));
    return report;
}

bool LayoutFile::writeFrom(const FormWindow &window, std::span<const SectionKey> order)
{
    notText_ = false;
    ProfileFile file(path_);
    file.load(); // a file that could not be read is refused at save: its other lines would be lost
    for (const SectionKey &k : order)
        file.setValue(k.section ? QString::fromLatin1(k.section) : kWriteSection, QString::fromLatin1(k.key),
                      window.text(holderBox(k.key)));
    if (!file.save()) { // the file stays exactly as it was
        notText_ = !file.isText();
        error_ = file.errorString();
        return false;
    }
    error_.clear();
    return true;
}

} // namespace mq
