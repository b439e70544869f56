#pragma once
#include "waybill/core/waybillspec.h"
#include <QStringList>

namespace mq {

// The STO and ZTO waybills share the keys of their layout files and the rows of
// their offset editors.
std::span<const LayoutKey> stoZtoKeys();
QStringList stoZtoSenderRows();
QStringList stoZtoRecipientRows();

} // namespace mq
