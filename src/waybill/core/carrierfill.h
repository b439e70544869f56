#pragma once
#include "waybill/core/waybillspec.h"
#include <initializer_list>
#include <span>
#include <vector>

namespace mq {

// The fill of the sender and recipient boxes that the carrier windows share: the
// sender's contact, phone parts, company, address, province and city with the
// copies of the sender block (Text4, Text5, Text22, Text3, Text30, Text34, Text35,
// Text11, Text12, Text13), the customer's contact, phone parts, company, address,
// province and city (Text23, Text6, Text8, Text25, Text2, Text36, Text37), and the
// print adjustment (Text1, Text31).
std::span<const FillEntry> senderFill();
std::span<const FillEntry> recipientFill();
std::span<const FillEntry> adjustmentFill();

// A window's fill table: the shared parts in order, then its own entries.
std::vector<FillEntry> joinFill(std::initializer_list<std::span<const FillEntry>> parts,
                                std::initializer_list<FillEntry> own = {});

} // namespace mq
