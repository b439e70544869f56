#include "app/appsettings.h"
#include "platform/platform.h"
#include "platform/profilefile.h"
#include "printing/textrules.h"

namespace mq {

namespace {

struct Setting {
    const char *key;
    const char *defaultValue;
};

const Setting kSettings[] = {
    {AppSettings::kNavigationUrl, "https://www.hao123.com/"},
    {AppSettings::kTopUpUrl, "https://chongzhi.jd.com/"},
    {AppSettings::kHelpUrl, "https://www.kuaidi100.com/"},
    {AppSettings::kAboutUrl, "https://www.kuaidi100.com/"},
    {AppSettings::kCalculators, "gnome-calculator,kcalc,galculator,xcalc"},
    // The web sites of the carriers, by the form name of their window.
    {"Site.stkd", "https://www.sto.cn/"},
    {"Site.ytsd", "https://www.yto.net.cn/"},
    {"Site.ztsd", "https://www.zto.com/"},
    {"Site.fedex", "https://www.fedex.com/zh-cn/home.html"},
    {"Site.dhl", "https://www.dhl.com/cn-zh/home.html"},
    {"Site.tnt", "https://www.tnt.com/"},
    {"Site.htky", "http://www.htky365.com/"},
    {"Site.xfhsd", "http://www.xfhex.com/"},
    {"Site.cces", "http://www.cces.com.cn/"},
    {"Site.dtkd", "http://www.dtw.com.cn/"},
    {"Site.sfkd", "https://www.sf-express.com/"},
    {"Site.sfkd2", "https://www.sf-express.com/"},
    {"Site.bsky", "https://www.800best.com/"},
    {"Site.kjkd", "http://www.fastexpress.com.cn/"},
    {"Site.dbkd", "https://www.deppon.com/"},
    {"Site.ttkd", "https://www.ttkdex.com/"},
    {"Site.ydky", "https://www.yundaex.com/"},
    {"Site.ydky2", "https://www.yundaex.com/"},
    {"Site.htky2", ""},
    {"Site.ems", "https://www.ems.com.cn/"},
    {"Site.sekd", "http://www.sure56.com/"},
    {"Site.gznd", "http://www.nd56.com/"},
    {"Site.zjs", "https://www.zjs.com.cn/"},
    {"Site.zjsdsyd", "https://www.zjs.com.cn/"},
    {"Site.yskd", "https://www.uce.cn/"},
    {"Site.cywl", ""},
    {"Site.lykd", ""},
    {"Site.flsd", ""},
};

const Setting *find(const QString &key)
{
    for (const Setting &s : kSettings)
        if (key.compare(QLatin1String(s.key), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

} // namespace

AppSettings::AppSettings(const Platform &platform) : path_(platform.filePath(QString::fromLatin1(kFileName)))
{
}

QString AppSettings::defaultValue(const QString &key)
{
    const Setting *s = find(key);
    return s ? QString::fromLatin1(s->defaultValue) : QString();
}

QStringList AppSettings::siteForms()
{
    const QLatin1String prefix("Site.");
    QStringList forms;
    for (const Setting &s : kSettings)
        if (const QLatin1String key(s.key); key.startsWith(prefix))
            forms << key.sliced(prefix.size());
    return forms;
}

QString AppSettings::value(const QString &key) const
{
    const Setting *s = find(key);
    if (!s) {
        qWarning("AppSettings: unknown key %s", qPrintable(key));
        return {};
    }
    const std::optional<QString> stored =
        ProfileFile::read(path_, QString::fromLatin1(kSection), QString::fromLatin1(s->key));
    const QString v = stored ? trimBlanks(*stored) : QString();
    return v.isEmpty() ? QString::fromLatin1(s->defaultValue) : v;
}

QString AppSettings::carrierSite(const QString &formName) const
{
    return value(QStringLiteral("Site.") + formName);
}

QString AppSettings::carrierSiteCaption(const QString &formName) const
{
    const QString address = carrierSite(formName);
    const qsizetype afterScheme = address.indexOf(QStringLiteral("://"));
    return afterScheme < 0 ? address : address.mid(afterScheme + 3);
}

QStringList AppSettings::calculators() const
{
    QStringList names;
    for (const QString &n : value(QString::fromLatin1(kCalculators)).split(QLatin1Char(',')))
        if (const QString t = trimBlanks(n); !t.isEmpty())
            names.append(t);
    return names;
}

} // namespace mq
