/*
 * Gathers the control names a window lacks and reports them together. Each lookup returns the
 * checker, so calls can be chained, and adds what it misses to missing_; nothing is reported until
 * require() is called, which stays silent when the list is empty. The window's controls must exist
 * before the first lookup.
 */
#include "ui/namecheck.h"
#include "ui/formwindow.h"
#include <QtGlobal>

namespace mq {

NameCheck &NameCheck::control(const char *name, const char *what)
{
    if (name && !window_.control(QString::fromLatin1(name)))
        missing_ << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(name), QString::fromLatin1(what));
    return *this;
}

NameCheck &NameCheck::control(const QString &name, const char *what)
{
    if (!window_.control(name))
        missing_ << QStringLiteral("%1 (%2)").arg(name, QString::fromLatin1(what));
    return *this;
}

NameCheck &NameCheck::required(const char *name, const char *what)
{
    if (!name)
        missing_ << QStringLiteral("none named (%1)").arg(QString::fromLatin1(what));
    // control() passes over nullptr, so a null name is listed once, by the line above.
    return control(name, what);
}

NameCheck &NameCheck::controls(std::span<const char *const> names, const char *what)
{
    for (const char *name : names)
        control(name, what);
    return *this;
}

bool NameCheck::strict()
{
#ifndef NDEBUG
    return true;
#else
    // Being set is enough, even to an empty value or 0.
    return qEnvironmentVariableIsSet("MQ_STRICT_NAMES");
#endif
}

void NameCheck::require() const
{
    if (missing_.isEmpty())
        return;
    const QString text = QStringLiteral("window %1 lacks controls its tables name: %2")
                             .arg(window_.objectName(), missing_.join(QStringLiteral(", ")));
    // qFatal() ends the program, so the warning below is reached only when names are not checked
    // strictly.
    if (strict())
        qFatal("%s", qPrintable(text));
    qWarning("%s", qPrintable(text));
}

} // namespace mq
