#pragma once
#include <QString>
#include <QStringList>
#include <span>

namespace mq {

class FormWindow;

// The control names a window's tables use, each looked up once in the window as
// it was built. A name the window lacks is a fault of its tables, found where the
// window is made rather than when some step first uses it.
class NameCheck {
public:
    explicit NameCheck(const FormWindow &window) : window_(window) {}

    // A control `name` stands for in the table `what` ("roles.senderPhone");
    // nullptr: the table names none there.
    NameCheck &control(const char *name, const char *what);
    NameCheck &controls(std::span<const char *const> names, const char *what);
    NameCheck &control(const QString &name, const char *what);
    // A control the table must name: nullptr is missing too.
    NameCheck &required(const char *name, const char *what);

    // Each missing name with the table that uses it ("Text52 (roles.smsMark)").
    const QStringList &missing() const { return missing_; }

    // Tells every missing name at once: the program stops where names are checked
    // strictly (a debug build, or MQ_STRICT_NAMES set, as the tests do), else a
    // warning names them.
    void require() const;
    static bool strict();

private:
    const FormWindow &window_;
    QStringList missing_;
};

} // namespace mq
