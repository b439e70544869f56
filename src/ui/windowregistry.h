#pragma once
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QWidget;

namespace mq {

class Platform;

// A window class that notes what it says of its windows when it is registered
// under a form name (the carrier windows: whether they read the program-wide
// print adjustment).
template <class W>
concept NotesItsRegistration = requires(const QString &formName) { W::template registered<W>(formName); };

// Which windows exist in this build, by form name ("stkd", "bssz", ...). The main
// window opens what is registered and disables entries whose window is not.
class WindowRegistry {
public:
    // The registry of the running program: windows that open other windows (a
    // carrier window its pickers) look them up here.
    static WindowRegistry &program()
    {
        static WindowRegistry registry;
        return registry;
    }

    using Factory = std::function<QDialog *(Platform &, QWidget *parent)>;

    void add(const QString &formName, Factory f) { factories_.insert(formName, std::move(f)); }
    // A window class constructed as W(Platform &, QWidget *parent).
    template <class W>
    void add(const QString &formName)
    {
        add(formName, [](Platform &p, QWidget *parent) -> QDialog * { return new W(p, parent); });
        if constexpr (NotesItsRegistration<W>)
            W::template registered<W>(formName);
    }

    bool has(const QString &formName) const { return factories_.contains(formName); }
    // The form names registered, sorted.
    QStringList forms() const
    {
        QStringList names = factories_.keys();
        names.sort();
        return names;
    }
    QDialog *create(const QString &formName, Platform &p, QWidget *parent) const
    {
        auto it = factories_.constFind(formName);
        return it == factories_.constEnd() ? nullptr : (*it)(p, parent);
    }

private:
    QHash<QString, Factory> factories_;
};

} // namespace mq
