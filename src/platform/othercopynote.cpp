#include "othercopynote.h"

namespace mq {

QString otherCopySavedNote(const QStringList &names)
{
    if (names.isEmpty())
        return {};
    return QStringLiteral("另一个同时运行的穆桥快递打印在这个窗口打开后也保存过下列数值，"
                          "现在以这里刚保存的为准：\n%1")
        .arg(names.join(QStringLiteral("、")));
}

} // namespace mq
