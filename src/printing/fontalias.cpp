#include "printing/fontalias.h"
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QStringList>

namespace mq {

namespace {

enum class Face { Song, Hei, FangSong, Kai };

struct Alias {
    const char *name; // UTF-8
    Face face;
};

constexpr Alias kAliases[] = {
    {"宋体", Face::Song},          {"SimSun", Face::Song},       {"新宋体", Face::Song},
    {"NSimSun", Face::Song},       {"黑体", Face::Hei},          {"SimHei", Face::Hei},
    {"仿宋_GB2312", Face::FangSong}, {"仿宋", Face::FangSong},     {"FangSong", Face::FangSong},
    {"FangSong_GB2312", Face::FangSong}, {"楷体_GB2312", Face::Kai}, {"楷体", Face::Kai},
    {"KaiTi", Face::Kai},          {"KaiTi_GB2312", Face::Kai},
};

// Installed faces that stand for each kind, best first. The first entry of the
// Song and Hei lists is used when nothing of the list is installed (or no font
// database is available, as in a program without a GUI); FangSong and Kai then
// take the Song face.
QStringList candidates(Face face)
{
    switch (face) {
    case Face::Song:
        return {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Sans CJK SC")};
    case Face::Hei:
        return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")};
    case Face::FangSong:
        // FangSong is a Song face with thin strokes of even weight: UMing, a Ming
        // (Song) face lighter than Noto Serif CJK, is the nearest of the free faces.
        return {QStringLiteral("FangSong"), QStringLiteral("AR PL UMing CN")};
    case Face::Kai:
        return {QStringLiteral("KaiTi"), QStringLiteral("AR PL UKai CN")};
    }
    return {};
}

bool fontDatabaseAvailable() { return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr; }

QString firstInstalled(const QStringList &names, const QStringList &installed)
{
    for (const QString &n : names)
        for (const QString &i : installed)
            if (i.compare(n, Qt::CaseInsensitive) == 0)
                return i;
    return QString();
}

QString songFace(const QStringList &installed)
{
    const QStringList names = candidates(Face::Song);
    const QString f = firstInstalled(names, installed);
    return f.isEmpty() ? names.first() : f;
}

QString faceFor(Face face, const QStringList &installed)
{
    if (face == Face::Song)
        return songFace(installed);
    const QStringList names = candidates(face);
    const QString f = firstInstalled(names, installed);
    if (!f.isEmpty())
        return f;
    // The nearest installed face: a Hei face is a sans face, the others are brush faces closest to Song.
    return face == Face::Hei ? names.first() : songFace(installed);
}

QString resolveUncached(const QString &name)
{
    return chooseFontFamily(name, fontDatabaseAvailable() ? QFontDatabase::families() : QStringList());
}

} // namespace

QString chooseFontFamily(const QString &name, const QStringList &installed)
{
    if (name.isEmpty())
        return songFace(installed);
    for (const Alias &a : kAliases)
        if (name.compare(QString::fromUtf8(a.name), Qt::CaseInsensitive) == 0)
            return faceFor(a.face, installed);
    return name;
}

QString resolveFontFamily(const QString &name)
{
    // Every printed line asks, and the font list is long: each name is looked up
    // once per program run (once the font database is there to answer).
    if (!fontDatabaseAvailable())
        return resolveUncached(name);
    static QMutex mutex;
    static QHash<QString, QString> resolved;
    const QMutexLocker lock(&mutex);
    auto hit = resolved.constFind(name);
    if (hit == resolved.constEnd())
        hit = resolved.insert(name, resolveUncached(name));
    return *hit;
}

} // namespace mq
