#include "waybill/core/insuredamount.h"
#include "platform/dialogs.h"
#include "platform/textrules.h"
#include "ui/formwindow.h"
#include <QLineEdit>

namespace mq {

bool insuredAmountRequired(const QString &markText, const QString &amountText)
{
    return markText == QStringLiteral("√") && trimBlanks(amountText).isEmpty();
}

bool insuredAmountRequired(FormWindow &window, const char *markBox, const char *amountBox, const QString &title)
{
    const QString amount = QString::fromLatin1(amountBox);
    if (!insuredAmountRequired(window.text(QString::fromLatin1(markBox)), window.text(amount)))
        return false;
    window.message({QStringLiteral("请输入保价金额"), title, MsgIcon::None, MsgButtons::Ok, MsgResult::Ok});
    if (QWidget *box = window.control(amount))
        box->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace mq
