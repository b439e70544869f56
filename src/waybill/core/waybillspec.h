#pragma once
#include "ui/controlspec.h"
#include <QString>
#include <QStringList>
#include <span>

namespace mq {

// Which view a fill takes a field from.
enum class Source { Sender, Customer, Adjustment };

// One copy of the fill: a field of the current row into a box.
struct FillEntry {
    Source source;
    const char *field;
    const char *box;
};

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

// Which side of the offset editor a row stands on, and which column.
enum class Side { Sender, Recipient };
enum class Column { LeftRight, UpDown };

// One key of a window's layout file: its holder box is the box of the same number
// ("text58" -> "Text58"); its editor box shows it in millimetres.
struct LayoutKey {
    const char *key;
    const char *editor; // nullptr: kept in the file, shown nowhere
    Side side = Side::Sender;
    int row = 0; // 0-based within its side
    Column column = Column::LeftRight;
};

// A box restored from its copy when the sender block is switched on.
struct BoxCopy {
    const char *box;
    const char *copy;
};

// Everything that makes one carrier window of the waybill behaviour.
struct WaybillSpec {
    const char *formName;    // "stkd"
    QString caption;         // "申通快递"
    QString callerTag;       // the tag written into the pickers
    QString title;           // "申通快递详情单"
    bool usesPrintAdjustment = true;
    bool showsMobiles = true;       // sender and recipient mobile on the form, SMS tick
    bool copyMobileButton = false;  // "电话处填手机(&T)"
    QString refreshPhoneSeparator = QStringLiteral("-"); // recipient phone line after "刷新(&R)"
    std::span<const FillEntry> fill;
    std::span<const BoxCopy> senderBlock;
    std::span<const PrintField> print;
    std::span<const LayoutKey> keys;
    const char *overallX = "Text1"; // box holding the overall horizontal offset
    const char *overallY = "Text31";
    QStringList senderRows;    // offset editor row names
    QStringList recipientRows;
    bool recipientUpDown = false; // the recipient side has its own 上下 column
    std::span<const char *const> extraHidden; // hidden boxes beyond the common ones
};

// "text58" -> "Text58"
QString holderBox(const char *key);

} // namespace mq
