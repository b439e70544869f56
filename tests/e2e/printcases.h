#pragma once
// The windows that print on a page of their own making (a size, a paper form or
// an orientation), and the STO waybill that prints on the printer's own paper:
// each opened as the main window opens it, printed once and closed.
#include "support/windows/windowfixture.h"
#include "platform/testing/testplatform.h"
#include <algorithm>

namespace mq::test {

// Fields that leave the printable area are asked about first; the user prints
// them anyway, and what was asked is checked.
inline const QString kPrintAnyway = QStringLiteral("仍要打印吗？");

// The question is a message box where the window cannot open the setting it
// names, else a choice that offers it ("修改设置").
inline void printAnyway(ScriptedDialogs &dialogs)
{
    dialogs.known = [](const Message &m) -> std::optional<MsgResult> {
        if (m.text.endsWith(kPrintAnyway))
            return MsgResult::Yes;
        return std::nullopt;
    };
    dialogs.knownChoice = [](const Choice &c) -> std::optional<QString> {
        if (c.text.contains(kPrintAnyway) && c.buttons.contains(QStringLiteral("仍然打印")))
            return QStringLiteral("仍然打印");
        return std::nullopt;
    };
}

inline bool askedToPrintAnyway(const ScriptedDialogs &dialogs)
{
    return std::any_of(dialogs.shown.cbegin(), dialogs.shown.cend(),
                       [](const ShownMessage &s) { return s.message.text.endsWith(kPrintAnyway); }) ||
           std::any_of(dialogs.choices.cbegin(), dialogs.choices.cend(),
                       [](const ShownChoice &s) { return s.choice.text.contains(kPrintAnyway); });
}

struct PrintCase {
    const char *name;
    const char *form; // the window that prints
    void (*print)(Platform &);
};

inline void printSto(Platform &p)
{
    pressAndClose(p, "stkd", "Command3");
}

// The envelope window, "横向打印" (the envelope across, a portrait page of 700 x 600 pt)
// or "纵向打印" (the page turned: 600 x 700 pt), then "打印C5(7)".
inline void printEnvelope(Platform &p, const char *orientationOption)
{
    pressAndClose(p, "fivetolm", "Command1", [orientationOption](FormWindow &w) { click(w, orientationOption); });
}

inline const PrintCase kPaperSettingWindows[] = {
    {"DHL", "dhl", [](Platform &p) { pressAndClose(p, "dhl", "Command3"); }},
    {"TNT", "tnt", [](Platform &p) { pressAndClose(p, "tnt", "Command3"); }},
    {"FedEx", "fedex", [](Platform &p) { pressAndClose(p, "fedex", "Command3"); }},
    {"UPS", "ups", [](Platform &p) { pressAndClose(p, "ups", "Command3"); }},
    {"通用快递(国内)", "tytolmgn", [](Platform &p) { pressAndClose(p, "tytolmgn", "Command3"); }},
    {"通用快递(国际)", "tytolmgj", [](Platform &p) { pressAndClose(p, "tytolmgj", "Command3"); }},
    {"中铁快运", "ztky", [](Platform &p) { pressAndClose(p, "ztky", "Command3"); }},
    {"长宇物流", "cywl", [](Platform &p) { pressAndClose(p, "cywl", "Command3"); }},
    {"信封 横向打印", "fivetolm", [](Platform &p) { printEnvelope(p, "Option3"); }},
    {"信封 纵向打印", "fivetolm", [](Platform &p) { printEnvelope(p, "Option4"); }},
    {"标签 有剪切线", "bqdy", [](Platform &p) { pressAndClose(p, "bqdy", "Command2"); }},
};

} // namespace mq::test
