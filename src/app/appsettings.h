#pragma once
#include <QString>
#include <QStringList>

namespace mq {

class Platform;

// The program's own settings: web addresses and calculator programs. Every key has
// a default; the file "settings.ini" in the program folder (section "Settings")
// may override it. The file is read when the object is made, so a change to it
// takes effect at the next use.
class AppSettings {
public:
    static constexpr const char *kFileName = "settings.ini";
    static constexpr const char *kSection = "Settings";

    static constexpr const char *kNavigationUrl = "NavigationUrl";
    static constexpr const char *kTopUpUrl = "TopUpUrl";
    static constexpr const char *kHelpUrl = "HelpUrl";
    static constexpr const char *kAboutUrl = "AboutUrl";
    static constexpr const char *kCalculators = "Calculators"; // comma-separated program names

    explicit AppSettings(const Platform &platform);

    // The file's value (blanks trimmed) when present and not empty, else the default.
    // An unknown key gives an empty text.
    QString value(const QString &key) const;
    // The web site of a carrier, by its window's form name ("Site.stkd").
    QString carrierSite(const QString &formName) const;
    // The same address as a web label shows it: without its scheme ("www.sto.cn/").
    QString carrierSiteCaption(const QString &formName) const;
    // The calculator programs to try, in order.
    QStringList calculators() const;

    static QString defaultValue(const QString &key);
    // The form names that have a web site setting ("Site.<form>"): each the
    // window of a carrier whose label opens the site.
    static QStringList siteForms();

private:
    QString path_;
};

} // namespace mq
