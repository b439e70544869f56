/*
 * Checks the boxes of a record window against a table, row by row, and stops at the first one that
 * needs the user's attention. The length is tested before emptiness, and each stop shows one
 * message. True means the whole table was passed in this run.
 */
#include "app/recordchecks.h"
#include "platform/dialogs.h"
#include "printing/textrules.h"
#include "ui/formwindow.h"
#include <QLineEdit>

namespace mq {

namespace {

void focusBox(FormWindow &window, const char *name)
{
    // A missing or disabled box is passed over, and the focus stays where it is.
    if (QLineEdit *b = window.box(QString::fromLatin1(name)); b && b->isEnabled())
        b->setFocus(Qt::OtherFocusReason);
}

} // namespace

bool runFieldChecks(FormWindow &window, std::span<const FieldCheck> checks, const CheckTitles &titles,
                    LengthUnit unit)
{
    for (const FieldCheck &c : checks) {
        const QString name = QString::fromLatin1(c.box);
        const QString value = window.text(name);
        // A single character outside the Basic Multilingual Plane has a size() of 2, so under
        // Utf16 it already exceeds a limit of 1.
        const qsizetype length = unit == LengthUnit::Utf16 ? value.size() : charLength(value);
        if (c.maxLength > 0 && length > c.maxLength) {
            window.message({c.lengthName + QStringLiteral("不能大于") + QString::number(c.maxLength) + QStringLiteral("个字"),
                            titles.tooLong, MsgIcon::Information, MsgButtons::Ok, MsgResult::Ok});
            focusBox(window, c.box);
            return false;
        }
        if (!value.isEmpty() || c.empty == FieldCheck::Empty::Allowed)
            continue;
        if (c.empty == FieldCheck::Empty::Required) {
            window.message({QStringLiteral("请输入") + c.emptyName, titles.required, MsgIcon::Information,
                            MsgButtons::Ok, MsgResult::Ok});
            focusBox(window, c.box);
            return false;
        }
        const MsgResult r = window.message({c.emptyName + QStringLiteral("暂不输入？"), titles.askToSkip,
                                            MsgIcon::Question, MsgButtons::YesNo, MsgResult::Yes});
        if (r == MsgResult::Yes)
            window.setText(name, QString::fromUtf8(kNotGiven));
        else
            focusBox(window, c.box);
        // False even after Yes: the rows below have not been checked yet. On the next run the box
        // holds kNotGiven, is no longer empty, and the run gets past this question.
        return false;
    }
    return true;
}

} // namespace mq
