/*
 * Fills the signature and date boxes from their copies or empties them, by a flag kept in the
 * object, skipping a box whose name is null.
 */
#include "waybill/core/signatureswitch.h"
#include "ui/formwindow.h"

namespace mq {

void SignatureSwitch::set(bool on)
{
    on_ = on;
    refresh();
}

void SignatureSwitch::refresh()
{
    const struct {
        const char *box, *copy;
    } pairs[] = {{spec_.signature, spec_.signatureCopy}, {spec_.date, spec_.dateCopy}};
    for (const auto &p : pairs)
        if (p.box)
            window_.setText(QString::fromLatin1(p.box), on_ ? window_.text(QString::fromLatin1(p.copy)) : QString());
}

} // namespace mq
