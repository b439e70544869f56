/*
 * Shows or empties a window's sender block by copying hidden boxes into shown ones. The state is
 * not kept in the object but read from the flag box, and set() and apply() both go through
 * write(). The copies are read and never written here, so switching off loses nothing.
 */
#include "waybill/core/senderswitch.h"
#include "ui/controlname.h"
#include "ui/formwindow.h"

namespace mq {

bool SenderSwitch::isOn() const
{
    // A window without a flag box counts as on.
    return !spec_.flag || window_.number(controlName(spec_.flag)) != 0;
}

void SenderSwitch::write(bool on, const QString &phoneSeparator, bool origin)
{
    if (spec_.flag)
        window_.setText(controlName(spec_.flag), on ? QStringLiteral("1") : QStringLiteral("0"));
    for (const BoxCopy &b : spec_.copies)
        window_.setText(controlName(b.box), on ? window_.text(controlName(b.copy)) : QString());
    if (on)
        composePhoneLine(window_, spec_.phone, phoneSeparator);
    else if (spec_.phone.line)
        window_.setText(controlName(spec_.phone.line), QString());
    if (origin && spec_.origin.box)
        window_.setText(controlName(spec_.origin.box), on ? window_.text(controlName(spec_.origin.copy)) : QString());
}

void SenderSwitch::set(bool on, const QString &phoneSeparator)
{
    write(on, phoneSeparator, true);
}

void SenderSwitch::apply(const QString &phoneSeparator, OriginOnApply origin)
{
    // Read before write(), which puts "1" or "0" back into the flag: a flag of 2 becomes "1".
    const bool on = isOn();
    write(on, phoneSeparator, origin == OriginOnApply::Restore || (origin == OriginOnApply::EmptyWhenOff && !on));
}

void SenderSwitch::rederive(const QString &phoneSeparator)
{
    if (!isOn())
        return;
    composePhoneLine(window_, spec_.phone, phoneSeparator);
    if (spec_.origin.box)
        window_.setText(controlName(spec_.origin.box), window_.text(controlName(spec_.origin.copy)));
}

} // namespace mq
