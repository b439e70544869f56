/*
 * Builds and selects print items, returning new vectors and leaving the source tables unchanged.
 */
#include "waybill/general/postcodedigits.h"

namespace mq {

// For the recipient's last digit, k = 5 gives Text20 at 10050 + 1115 = 11165.
std::vector<PrintField> postCodeDigits(Side side, const char *spacing, double size)
{
    static const char *const kSender[] = {"Text9", "Text10", "Text11", "Text12", "Text13", "Text14"};
    static const char *const kRecipient[] = {"Text15", "Text16", "Text17", "Text18", "Text19", "Text20"};
    const bool s = side == Side::Sender;
    const double first = s ? 4775 : 10050;
    const double steps[] = {0, 233, 466, 699, 932, 1115}; // the last step is 183
    std::vector<PrintField> out;
    for (int k = 0; k < 6; ++k)
        out.push_back({s ? kSender[k] : kRecipient[k], s ? "Text42" : "Text54", first + steps[k],
                       s ? "Text43" : "Text55", 3700, size, spacing, k});
    return out;
}

// Positions index the table directly, so each must be below its size; a repeated position repeats
// the item.
std::vector<PrintField> pickItems(std::span<const PrintField> table, std::initializer_list<int> positions)
{
    std::vector<PrintField> out;
    for (int i : positions)
        out.push_back(table[i]);
    return out;
}

} // namespace mq
