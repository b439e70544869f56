#pragma once
#include "platform/storedvaluereport.h"
#include "records/database.h"
#include <QString>

namespace mq {

// The program-wide print adjustment as the windows that read it hold it: the one
// row of `dytj`, whose `djpzup` moves every printed item across and `djpzleft`
// down, in twips, edited in "普通打印设置" (of the main file; the second file is
// only read).

// The caption of the box of "普通打印设置" that shows `field` ("打印内容左右移动",
// "打印內容上下移动"); empty for another field.
QString printAdjustmentCaption(const QString &field);

// A field of the adjustment as a window holds and prints it: the stored text where
// it is an offset within half a metre (empty text is 0), else "0", the value then
// noted in `report`. Nothing is written back.
QString usablePrintAdjustment(const QString &field, const QString &stored, StoredValueReport &report);

// The report of the adjustment of `file`, with what to do: for the main file,
// check and save the values in "普通打印设置" (`inSetting`: the window is that
// setting); the second file is never written by the program.
StoredValueReport printAdjustmentReport(const QString &programFolder, DbFile file, bool inSetting = false);

} // namespace mq
