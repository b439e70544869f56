#pragma once
#include <QString>

namespace mq {

// A box of an offset editor as messages name it (the refusal of a typed value, the
// stored values a window cannot use): its row, after its side's heading where both
// sides have a row of that name, then its column ("收件人地址 左右", "单位名称 上下");
// a row name that ends in its column stands alone ("收件人字号"). The blanks that
// align names on screen are dropped ("姓    名" is "姓名", "收  件  人" is "收件人").
QString editorBoxName(const QString &heading, const QString &row, bool onBothSides, const QString &column);

} // namespace mq
