#pragma once
#include <QString>
#include <QStringList>
#include <span>

namespace mq {

// Which side of the offset editor a row stands on, and which column.
enum class Side { Sender, Recipient };
enum class Column { LeftRight, UpDown, Size, Content };

// What a layout key holds, and so how it is read, shown and written.
enum class KeyKind {
    Offset,    // twips; absent or not a number: "0"; edited in millimetres
    Size,      // a font size in points (a FontBlock's key); absent or unusable: the
               // default size; edited in a size combo; a save refuses an unusable size
    Carried,   // read and written back as read ("0" when absent); no editor
    Text,      // free text, written as typed; absent: empty
    WriteOnly, // never read; written from its holder (or its editor box as typed)
    Switch,    // "1" on or "0" off; absent or anything else: on ("1"); no editor
};

// One key of a window's layout file: its holder box is the box of the same number
// ("text58" -> "Text58"); its editor box shows it in millimetres (a size combo
// for KeyKind::Size, the text itself for KeyKind::Text).
struct LayoutKey {
    const char *key;
    const char *editor; // nullptr: kept in the file, shown nowhere
    Side side = Side::Sender;
    int row = 0; // 0-based within its side
    Column column = Column::LeftRight;
    KeyKind kind = KeyKind::Offset;
};

// One side of the offset editor: its heading (written top to bottom) and the
// heads of its columns; an empty head shows no head.
struct EditorSide {
    QString heading;
    QString leftRight = QStringLiteral("左右");
    QString upDown = QStringLiteral("上下");
    QString size; // "字号" where the side has size combos
    QString content = QStringLiteral("设置内容"); // the head over the row names
};

// A window's per-field offsets: the keys of its layout file and the offset editor
// that shows them on its settings page (rows, sides, buttons).
struct LayoutSpec {
    std::span<const LayoutKey> keys{};
    QStringList senderRows{}; // offset editor row names
    QStringList recipientRows{};
    bool recipientUpDown = false; // the recipient side has its own 上下 column
    EditorSide senderSide{QStringLiteral("发  件  人"), QStringLiteral("左右"), QStringLiteral("上下"), QString()};
    EditorSide recipientSide{QStringLiteral("收   件    人"), QStringLiteral("左右"), QStringLiteral("上下"), QString()};
    // The head of the editor's Column::Content ("内容"), over the side that has one.
    QString contentHead{};
    // The offset editor's rows, twips apart, and the top of its note (its buttons
    // stand 600 twips lower): a long editor moves them down.
    int editorRowStep = 360;
    int editorFootTop = 6000;
    // Editor boxes that an empty text turns into "0" on save (the others stay empty
    // and store 0).
    std::span<const char *const> zeroWhenEmpty{};
    // The editor's buttons; none named by default (most windows take kUsualLayout's).
    const char *unlock = nullptr; // "修改(&M)"
    const char *save = nullptr;   // "保存(&S)"
};

// The editor's buttons most windows have: "修改(&M)" Command12 and "保存(&S)"
// Command13. A window's layout starts from it (or from withUsualButtons) and
// sets its keys, rows and sides.
inline LayoutSpec withUsualButtons(LayoutSpec layout)
{
    layout.unlock = "Command12";
    layout.save = "Command13";
    return layout;
}
inline const LayoutSpec kUsualLayout = withUsualButtons({});

// The holder box of a layout key: "text58" -> "Text58".
QString holderBox(const char *key);

} // namespace mq
