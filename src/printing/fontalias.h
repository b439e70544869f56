#pragma once
#include <QString>
#include <QStringList>

namespace mq {

// The installed face that stands for a font name of the forms ("宋体", "SimSun",
// "仿宋_GB2312", "黑体", "楷体_GB2312", ...). Unknown names pass through; an empty
// name gives the default Song face.
QString resolveFontFamily(const QString &name);

// The same choice made among the families `installed` (what resolveFontFamily asks
// the font database for): a Kai name takes KaiTi or else AR PL UKai (the brush face
// of fonts-arphic-ukai), a FangSong name FangSong or else AR PL UMing (a Song face
// of thin, even strokes, fonts-arphic-uming); where none of them is installed both
// take the Song face.
QString chooseFontFamily(const QString &name, const QStringList &installed);

} // namespace mq
