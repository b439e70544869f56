#pragma once
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <concepts>
#include <functional>

class QDialog;
class QWidget;

namespace mq {

class Platform;

// A window class that tells whether its windows read the program-wide print
// adjustment ("普通打印设置"), from its own records (the carrier windows).
template <class W>
concept TellsPrintAdjustment = requires {
    { W::template readsProgramPrintAdjustment<W>() } -> std::convertible_to<bool>;
};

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
    // A window class constructed as W(Platform &, QWidget *parent). A class that
    // reads the program-wide print adjustment is counted among formsReadingPrintAdjustment().
    template <class W>
    void add(const QString &formName)
    {
        add(formName, [](Platform &p, QWidget *parent) -> QDialog * { return new W(p, parent); });
        if constexpr (TellsPrintAdjustment<W>)
            if (W::template readsProgramPrintAdjustment<W>())
                readingPrintAdjustment().insert(formName);
    }

    // The forms registered in this process (in any registry: the program registers
    // every window at its start) whose window reads the program-wide print
    // adjustment, as each window class tells at its registration; sorted.
    static QStringList formsReadingPrintAdjustment()
    {
        QStringList forms = readingPrintAdjustment().values();
        forms.sort();
        return forms;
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
    static QSet<QString> &readingPrintAdjustment()
    {
        static QSet<QString> forms;
        return forms;
    }

    QHash<QString, Factory> factories_;
};

} // namespace mq
