#pragma once
#include "printing/printtable.h"
#include <span>

namespace mq {

class BoxValues;

// Font blocks: a group of printed fields that prints in the size the user keeps
// under the block's layout key (see FontBlock and KeyKind::Size).

// The block a printed box belongs to; nullptr: none.
const FontBlock *fontBlockOf(std::span<const FontBlock> blocks, const char *box);

// The size a block's members print at: its holder's text where that is a usable
// size, else defaultFontSize.
double fontBlockSize(const BoxValues &window, const FontBlock &block);

// The size a printed field prints at: its block's, or the field's own.
double printedFontSize(const BoxValues &window, std::span<const FontBlock> blocks, const PrintField &field);

} // namespace mq
