#include "records/tableset.h"

namespace mq {

namespace {

QStringList words(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QStringList row(std::initializer_list<const char *> values)
{
    QStringList r;
    for (const char *v : values)
        r << QString::fromUtf8(v);
    return r;
}

QList<TableDef> build()
{
    QList<TableDef> t;

    // SenderRecord: the first row is the sender of the Chinese forms, the last
    // row the sender of the English forms.
    // The sample values of both tables print whole in every window's boxes: a new
    // user's first print asks nothing.
    t.append({QStringLiteral("bssz"),
              words("gsmc dzh dh dhqh hp hc chzh lxr sj yb1 yb2 yb3 yb4 yb5 yb6 bzh dzyj dhhqh"),
              {row({"示例公司（请在本司设置修改）", "示例地址", "12345678", "010", "北京", "朝阳", "暂无", "张三",
                    "13800000000", "1", "0", "0", "0", "0", "0", "暂无", "sample@example.com", "中国"}),
               row({"Sample Company", "Sample Address, Chaoyang District", "12345678", "010", "Beijing", "Beijing",
                    "None", "Zhang San", "13800000000", "1", "0", "0", "0", "0", "0", "None", "sample@example.com",
                    "China"})}});

    // CustomerRecord; gsmczmjc holds the pinyin initials of gsmc.
    t.append({QStringLiteral("khb"),
              words("gsmc dhqh dh dzh sheng shi lxr chzh sj yb1 yb2 yb3 yb4 yb5 yb6 dzyj bzh dhhqh gsmczmjc"),
              {row({"示例客户（可删除）", "021", "87654321", "示例客户地址", "上海", "浦东", "李四", "暂无",
                    "13900000000", "2", "0", "0", "0", "0", "0", "sample@example.com", "暂无", "中国",
                    "SLKH0KSC0"})}});

    // PrintAdjustment: horizontal and vertical offset in twips.
    t.append({QStringLiteral("dytj"), words("djpzup djpzleft"), {row({"0", "0"})}});

    // ItemNameRecord.
    t.append({QStringLiteral("njmc"), words("njmc"), {row({"文件"})}});

    // The layout rows of the two general-purpose waybills: offsets in twips as
    // text, one row each, in the main file only. Older files lack them and get
    // them when opened, so they are not required of a file.
    const auto layoutTable = [&t](const char *name, const char *columns) {
        const QStringList c = words(columns);
        t.append({QString::fromLatin1(name), c, {QStringList(c.size(), QStringLiteral("0"))}, false, false});
    };
    layoutTable("tytolmb", "fjrxml fjrxmu fjrdhl fjrdhu fjrsjl fjrsju fjrdwmcl fjrdwmcu fjrdzl fjrdzu fjrybl fjrybu ybjg1 "
                           "sjrxml sjrxmu sjrdhl sjrdhu sjrsjl sjrsju sjrdwmcl sjrdwmcu sjrdzl sjrdzu sjrybl sjrybu ybjg2 "
                           "njpml njpmu njsll njslu zttzl zttzu");
    layoutTable("tytolmbgj", "fjrxml fjrxmu fjrdhl fjrdhu fjrsjl fjrsju fjrdwmcl fjrdwmcu fjrdzl fjrdzu fjrybl fjrybu "
                             "ybjg1 fjrgjl fjrgju sjrxml sjrxmu sjrdhl sjrdhu sjrsjl sjrsju sjrdwmcl sjrdwmcu sjrdzl "
                             "sjrdzu sjrybl sjrybu ybjg2 sjrgjl sjrgju njpml njpmu njsll njslu zttzl zttzu");

    return t;
}

} // namespace

const QList<TableDef> &TableSet::all()
{
    static const QList<TableDef> tables = build();
    return tables;
}

const TableDef *TableSet::find(const QString &table)
{
    for (const TableDef &t : all())
        if (t.name.compare(table, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

const QStringList &TableSet::names()
{
    static const QStringList list = [] {
        QStringList n;
        for (const TableDef &t : all())
            n << t.name;
        return n;
    }();
    return list;
}

const QStringList &TableSet::columns(const QString &table)
{
    static const QStringList none;
    const TableDef *t = find(table);
    return t ? t->columns : none;
}

} // namespace mq
