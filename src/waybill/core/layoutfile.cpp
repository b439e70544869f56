#include "waybill/core/layoutfile.h"
#include "platform/profilefile.h"
#include "platform/textrules.h"
#include "ui/formwindow.h"
#include "waybill/core/fontsize.h"
#include <QDir>
#include <vector>

namespace mq {

namespace {
const QString kReadSection = QStringLiteral("Myapp");
const QString kWriteSection = QStringLiteral("MyApp");
} // namespace

QString holderBox(const char *key)
{
    QString k = QString::fromLatin1(key);
    k[0] = k[0].toUpper();
    return k;
}

LayoutFile::LayoutFile(QString path, std::span<const LayoutKey> keys) : path_(std::move(path)), keys_(keys) {}

QString LayoutFile::pathFor(const QString &programFolder, const char *formName)
{
    return QDir(programFolder).filePath(QString::fromLatin1(formName) + QStringLiteral(".ini"));
}

void LayoutFile::readInto(FormWindow &window) const
{
    ProfileFile file(path_);
    file.load();
    for (const LayoutKey &k : keys_) {
        if (k.kind == KeyKind::WriteOnly)
            continue;
        const std::optional<QString> stored = file.value(kReadSection, QString::fromLatin1(k.key));
        window.setText(holderBox(k.key), readValue(k.kind, stored));
    }
}

QString LayoutFile::readValue(KeyKind kind, const std::optional<QString> &stored)
{
    switch (kind) {
    case KeyKind::Size:
        // Shown and printed as the default where none is stored or it is unusable.
        return stored && usableFontSize(*stored) ? *stored : writtenNumber(defaultFontSize);
    case KeyKind::Text:
        return stored.value_or(QString());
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

void LayoutFile::readInto(FormWindow &window, std::span<const DefaultedKey> order) const
{
    ProfileFile file(path_);
    file.load();
    for (const DefaultedKey &k : order)
        window.setText(holderBox(k.key),
                       file.valueOr(kReadSection, QString::fromLatin1(k.key), QString::fromUtf8(k.fallback)));
}

bool LayoutFile::writeFrom(const FormWindow &window, std::span<const SectionKey> order)
{
    notText_ = false;
    ProfileFile file(path_);
    if (!file.load()) {
        // Never replace a file whose other lines could not be read.
        error_ = QStringLiteral("无法读取设置文件 ") + file.errorString();
        return false;
    }
    for (const SectionKey &k : order)
        file.setValue(k.section ? QString::fromLatin1(k.section) : kWriteSection, QString::fromLatin1(k.key),
                      window.text(holderBox(k.key)));
    if (!file.save()) { // a file that is no text is refused here, untouched
        notText_ = !file.isText();
        error_ = file.errorString();
        return false;
    }
    error_.clear();
    return true;
}

} // namespace mq
