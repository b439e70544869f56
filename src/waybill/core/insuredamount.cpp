#include "waybill/core/insuredamount.h"
#include "platform/dialogs.h"
#include "printing/numberrule.h"
#include "printing/textrules.h"
#include "ui/formwindow.h"
#include <QLineEdit>

namespace mq {

bool insuredAmountRequired(const QString &markText, const QString &amountText)
{
    return markText == QStringLiteral("√") && trimBlanks(amountText).isEmpty();
}

QString insuredAmountPrinted(const QString &typed)
{
    if (asciiNumberText(typed).isEmpty())
        return QString();
    if (const std::optional<double> amount = typedNumber(typed, moneyAmount))
        return writtenNumber(*amount);
    return typed;
}

bool insuredAmountRequired(FormWindow &window, const char *markBox, const char *amountBox, const QString &title)
{
    const QString amount = QString::fromLatin1(amountBox);
    const QString typed = window.text(amount);
    QString refusal;
    const QString mark = window.text(QString::fromLatin1(markBox));
    if (insuredAmountRequired(mark, typed))
        refusal = QStringLiteral("请输入保价金额");
    else if (mark == QStringLiteral("√") && !typedNumber(typed, moneyAmount))
        refusal = numberRefusal(kInsuredAmountCaption, moneyAmount);
    else
        return false;
    window.message({refusal, title, MsgIcon::None, MsgButtons::Ok, MsgResult::Ok});
    if (QWidget *box = window.control(amount))
        box->setFocus(Qt::OtherFocusReason);
    return true;
}

} // namespace mq
