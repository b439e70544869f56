/*
 * Finds the size a printed field takes, from its block's holder box or from the field itself.
 */
#include "printing/fontblock.h"
#include "printing/boxvalues.h"
#include "printing/fontsize.h"
#include "printing/layoutspec.h"

namespace mq {

const FontBlock *fontBlockOf(std::span<const FontBlock> blocks, const char *box)
{
    // Names are compared by content, not by pointer. A box listed in two blocks belongs to the
    // first.
    for (const FontBlock &b : blocks)
        for (const char *member : b.members)
            if (qstrcmp(member, box) == 0)
                return &b;
    return nullptr;
}

double fontBlockSize(const BoxValues &window, const FontBlock &block)
{
    return fontSizeOrDefault(window.text(holderBox(block.key)));
}

double printedFontSize(const BoxValues &window, std::span<const FontBlock> blocks, const PrintField &field)
{
    const FontBlock *block = fontBlockOf(blocks, field.box);
    // A block overrides field.size even when its holder is unusable: the default then applies.
    return block ? fontBlockSize(window, *block) : field.size;
}

} // namespace mq
