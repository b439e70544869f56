#pragma once
#include <QString>

namespace mq {

// The installed face that stands for a font name of the forms ("宋体", "SimSun",
// "仿宋_GB2312", "黑体", "楷体_GB2312", ...). Unknown names pass through; an empty
// name gives the default Song face.
QString resolveFontFamily(const QString &name);

} // namespace mq
