#include "support/windows/pickers.h"
#include "ui/windowregistry.h"

namespace mq::test {

void registerFakePickers()
{
    WindowRegistry &r = WindowRegistry::program();
    const struct {
        const char *form, *label;
    } pickers[] = {{"xzgsmc", "Label2"}, {"xzgsmcyw", "Label2"}, {"njxz", "Label1"}, {"tqwy", "Label5"}};
    for (const auto &pk : pickers) {
        const QString form = QString::fromLatin1(pk.form), label = QString::fromLatin1(pk.label);
        // A form already registered keeps its own window.
        if (!r.has(form))
            r.add(form, [form, label](Platform &, QWidget *parent) -> QDialog * {
                return new FakePicker(form, label, parent);
            });
    }
}

} // namespace mq::test
