/*
 * Holds fixed data for an offset editor: a table of layout keys, each with a side, a row counted
 * from zero and a direction, and the captions of those rows. Table and captions are tied by
 * position alone: the sender's rows run from 0 to 9 over ten captions, the recipient's from 0 to 5
 * over six. A row inserted or moved in one list therefore needs the same change in the numbers of
 * the table.
 */
#include "waybill/core/stoztolayout.h"

namespace mq {

namespace {

// In file order.
const LayoutKey kKeys[] = {
    {"text58", "Text40", Side::Sender, 0, Column::LeftRight},   {"text18", "Text54", Side::Sender, 0, Column::UpDown},
    {"text19", "Text62", Side::Sender, 1, Column::LeftRight},   {"text20", "Text63", Side::Sender, 2, Column::LeftRight},
    {"text21", "Text56", Side::Sender, 2, Column::UpDown},      {"text42", "Text64", Side::Sender, 3, Column::LeftRight},
    {"text43", "Text60", Side::Sender, 3, Column::UpDown},      {"text44", "Text27", Side::Sender, 4, Column::LeftRight},
    {"text55", "Text28", Side::Sender, 4, Column::UpDown},      {"text57", "Text66", Side::Sender, 5, Column::LeftRight},
    {"text51", "Text68", Side::Sender, 7, Column::LeftRight},   {"text59", "Text69", Side::Sender, 7, Column::UpDown},
    {"text61", "Text70", Side::Sender, 8, Column::LeftRight},   {"text67", "Text71", Side::Sender, 8, Column::UpDown},
    {"text74", "Text72", Side::Sender, 9, Column::LeftRight},   {"text75", "Text73", Side::Sender, 9, Column::UpDown},
    {"text76", "Text29", Side::Recipient, 0, Column::LeftRight}, {"text77", "Text38", Side::Recipient, 1, Column::LeftRight},
    {"text78", "Text39", Side::Recipient, 2, Column::LeftRight}, {"text79", "Text41", Side::Recipient, 3, Column::LeftRight},
    {"text80", "Text65", Side::Recipient, 4, Column::LeftRight}, {"text82", "Text45", Side::Sender, 6, Column::LeftRight},
    {"text83", "Text81", Side::Sender, 6, Column::UpDown},      {"text85", "Text84", Side::Recipient, 5, Column::LeftRight},
};

} // namespace

std::span<const LayoutKey> stoZtoKeys() { return kKeys; }

// Position identifies a row, since "寄件人" stands at both 0 and 8. The entry text82 with row 6, for
// example, falls on "短信通知".
QStringList stoZtoSenderRows()
{
    return {"寄件人", "始发地", "地址", "单位名称", "联系电话", "手机", "短信通知", "内件名", "寄件人", "时间"};
}

QStringList stoZtoRecipientRows()
{
    return {"收件人", "目的地", "地址", "单位名称", "联系电话", "手机"};
}

} // namespace mq
