#include "customers/compoundfile.h"

#include <QtEndian>
#include <vector>

namespace mq {

namespace {

constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kMaxRegular = 0xFFFFFFFA; // sector numbers above are markers
constexpr int kHeaderSize = 512;
constexpr int kDirEntrySize = 128;
constexpr int kHeaderDifat = 109;
constexpr quint8 kStreamEntry = 2;
constexpr quint8 kRootEntry = 5;

// Reads the file's sectors, every access checked.
class Sectors {
public:
    Sectors(const QByteArray &file, int shift) : file_(file), size_(1 << shift) {}

    int size() const { return size_; }
    qint64 count() const { return (file_.size() - kHeaderSize + size_ - 1) / size_; }

    // The sector's bytes; a sector cut by the end of the file is damage.
    bool sector(quint32 n, QByteArray &out) const
    {
        const qint64 at = kHeaderSize + qint64(n) * size_;
        if (n >= kMaxRegular || at + size_ > file_.size())
            return false;
        out = QByteArray::fromRawData(file_.constData() + at, size_);
        return true;
    }

private:
    const QByteArray &file_;
    int size_;
};

quint32 u32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

quint16 u16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

struct Reader {
    const QByteArray &file;
    Sectors sectors;
    std::vector<quint32> fat;
    std::vector<quint32> miniFat;
    QString why;

    bool damaged(const QString &text)
    {
        why = text;
        return false;
    }

    // The first `limit` sectors of a chain through `table` (so a loop ends there);
    // a chain that points outside the table is damage.
    bool chain(const std::vector<quint32> &table, quint32 start, qint64 limit, std::vector<quint32> &out)
    {
        out.clear();
        for (quint32 s = start; s != kEndOfChain && qint64(out.size()) < limit; s = table[s]) {
            if (s >= table.size())
                return damaged(QStringLiteral("文件不完整"));
            out.push_back(s);
        }
        return true;
    }

    // `size` bytes of the regular chain from `start`.
    bool regular(quint32 start, qint64 size, QByteArray &out)
    {
        const qint64 needed = (size + sectors.size() - 1) / sectors.size();
        std::vector<quint32> list;
        if (!chain(fat, start, std::max<qint64>(needed, 1), list))
            return false;
        if (qint64(list.size()) < needed)
            return damaged(QStringLiteral("数据流不完整"));
        out.clear();
        out.reserve(size);
        QByteArray s;
        for (quint32 n : list) {
            if (!sectors.sector(n, s))
                return damaged(QStringLiteral("文件不完整"));
            out.append(s.left(std::min<qint64>(s.size(), size - out.size())));
        }
        return true;
    }

    bool readFat(const char *header)
    {
        const quint32 fatSectors = u32(header + 44);
        quint32 difatNext = u32(header + 68);
        const quint32 difatSectors = u32(header + 72);
        if (fatSectors > sectors.count())
            return damaged(QStringLiteral("文件不完整"));
        std::vector<quint32> fatList;
        for (int i = 0; i < kHeaderDifat && fatList.size() < fatSectors; ++i)
            fatList.push_back(u32(header + 76 + 4 * i));
        QByteArray s;
        for (quint32 d = 0; fatList.size() < fatSectors; ++d) {
            if (d >= difatSectors || !sectors.sector(difatNext, s))
                return damaged(QStringLiteral("文件不完整"));
            const int perSector = sectors.size() / 4 - 1;
            for (int i = 0; i < perSector && fatList.size() < fatSectors; ++i)
                fatList.push_back(u32(s.constData() + 4 * i));
            difatNext = u32(s.constData() + 4 * perSector);
        }
        for (quint32 n : fatList) {
            if (!sectors.sector(n, s))
                return damaged(QStringLiteral("文件不完整"));
            for (int i = 0; i < sectors.size() / 4; ++i)
                fat.push_back(u32(s.constData() + 4 * i));
        }
        return true;
    }
};

} // namespace

CompoundFile::Result CompoundFile::readStream(const QByteArray &file, const QString &name, QByteArray &stream,
                                              QString *why)
{
    stream.clear();
    static const char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    if (file.size() < kHeaderSize || !file.startsWith(QByteArray::fromRawData(kSignature, 8)))
        return Result::NotCompound;
    const char *header = file.constData();
    const int shift = u16(header + 30);
    const int miniShift = u16(header + 32);
    if ((shift != 9 && shift != 12) || miniShift != 6)
        return Result::NotCompound;

    Reader r{file, Sectors(file, shift), {}, {}, {}};
    auto damaged = [&](const QString &text = {}) {
        if (!text.isEmpty())
            r.why = text;
        if (why)
            *why = r.why;
        return Result::Damaged;
    };
    if (!r.readFat(header))
        return damaged();

    // The directory: entries of 128 bytes in the chain from its first sector.
    QByteArray dir;
    {
        std::vector<quint32> list;
        if (!r.chain(r.fat, u32(header + 48), r.sectors.count(), list))
            return damaged();
        QByteArray s;
        for (quint32 n : list) {
            if (!r.sectors.sector(n, s))
                return damaged(QStringLiteral("文件不完整"));
            dir.append(s);
        }
    }
    const int entries = int(dir.size() / kDirEntrySize);
    if (entries < 1 || quint8(dir[66]) != kRootEntry)
        return damaged(QStringLiteral("目录错误"));

    int found = -1;
    for (int i = 1; i < entries; ++i) {
        const char *e = dir.constData() + i * kDirEntrySize;
        const int bytes = u16(e + 64);
        if (quint8(e[66]) != kStreamEntry || bytes < 2 || bytes > 64 || bytes % 2)
            continue;
        const QString entryName = QString::fromUtf16(reinterpret_cast<const char16_t *>(e), bytes / 2 - 1);
        if (entryName.compare(name, Qt::CaseInsensitive) == 0) {
            found = i;
            break;
        }
    }
    if (found < 0)
        return Result::NoStream;

    const char *entry = dir.constData() + found * kDirEntrySize;
    const quint32 start = u32(entry + 116);
    const qint64 size = u32(entry + 120); // the high half is 0 in files of 512-byte sectors
    if (size > file.size())
        return damaged(QStringLiteral("数据流长度超出文件"));

    if (size >= u32(header + 56)) {
        if (!r.regular(start, size, stream))
            return damaged();
        return Result::Ok;
    }

    // A small stream lives in the mini stream (the root entry's chain), in 64-byte
    // pieces chained through the mini allocation table.
    QByteArray miniFat;
    const quint32 miniFatSectors = u32(header + 64);
    if (miniFatSectors > r.sectors.count() ||
        !r.regular(u32(header + 60), qint64(miniFatSectors) * r.sectors.size(), miniFat))
        return damaged();
    for (int i = 0; i + 4 <= miniFat.size(); i += 4)
        r.miniFat.push_back(u32(miniFat.constData() + i));
    const qint64 rootSize = u32(dir.constData() + 120);
    if (rootSize > file.size())
        return damaged(QStringLiteral("数据流长度超出文件"));
    QByteArray mini;
    if (!r.regular(u32(dir.constData() + 116), rootSize, mini))
        return damaged();
    constexpr int kMini = 64;
    const qint64 needed = (size + kMini - 1) / kMini;
    std::vector<quint32> list;
    if (!r.chain(r.miniFat, start, std::max<qint64>(needed, 1), list))
        return damaged();
    if (qint64(list.size()) < needed)
        return damaged(QStringLiteral("数据流不完整"));
    stream.reserve(size);
    for (quint32 n : list) {
        const qint64 at = qint64(n) * kMini;
        if (at + kMini > mini.size())
            return damaged(QStringLiteral("文件不完整"));
        stream.append(mini.constData() + at, std::min<qint64>(kMini, size - stream.size()));
    }
    return Result::Ok;
}

} // namespace mq
