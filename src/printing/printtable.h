#pragma once
// The words a print table is written in: what one printed item is and which items
// print in one font size. Every window that prints boxes at constant places
// (carrier windows, envelopes, labels, parcel forms) writes its tables in them.
#include <QString>
#include <span>

namespace mq {

// One printed item: the text of a box at a constant position moved by the values
// of two layout keys (held in the key's holder box while the window is open; a
// box name such as "Text32" is its own holder, for windows that keep their
// offsets in named hidden boxes).
struct PrintField {
    const char *box;
    const char *xKey; // nullptr: no offset
    double x;         // twips
    const char *yKey;
    double y;
    double size; // points
    // A spacing box whose value moves the item `steps` times to the right (the
    // k-th post-code digit steps k - 1 times); nullptr: none.
    const char *spacing = nullptr;
    int steps = 0;
};

// A group of printed fields that print in one font size, kept under a layout key
// of KeyKind::Size (its holder box holds the size text; the key's editor is the
// block's size combo). `name` names the block in the refusal of an unusable size.
struct FontBlock {
    const char *key;   // "text72"
    QString name;      // "寄件人"
    std::span<const char *const> members; // the printed boxes of the block
};

} // namespace mq
