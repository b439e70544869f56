#include "ui/lockedlook.h"
#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QVariant>

namespace mq {

namespace {

// The palette a box had before it was locked, kept on the box while it is locked.
constexpr const char *kOwnPalette = "mqUnlockedPalette";

} // namespace

QColor lockedGround(const QPalette &palette)
{
    const QColor disabled = palette.color(QPalette::Disabled, QPalette::Base);
    if (disabled != palette.color(QPalette::Active, QPalette::Base))
        return disabled;
    return palette.color(QPalette::Active, QPalette::Window);
}

void setLockedLook(QWidget *w, bool locked)
{
    if (!w)
        return;
    const QVariant own = w->property(kOwnPalette);
    if (locked) {
        if (own.isValid())
            return; // already drawn locked
        const QPalette unlocked = w->palette();
        w->setProperty(kOwnPalette, QVariant::fromValue(unlocked));
        QPalette p = unlocked;
        const QColor ground = lockedGround(unlocked);
        // Active and inactive alike: a box looks the same whether or not its
        // window has the focus. The disabled group is the style's own.
        p.setColor(QPalette::Active, QPalette::Base, ground);
        p.setColor(QPalette::Inactive, QPalette::Base, ground);
        w->setPalette(p);
    } else if (own.isValid()) {
        w->setPalette(own.value<QPalette>());
        w->setProperty(kOwnPalette, QVariant());
    }
}

void setBoxLocked(QLineEdit *box, bool locked)
{
    if (!box)
        return;
    box->setReadOnly(locked);
    setLockedLook(box, locked);
}

} // namespace mq
