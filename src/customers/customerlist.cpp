#include "customers/customerlist.h"
#include "ui/controls.h"
#include "ui/datagrid.h"
#include "ui/formbuilder.h"

namespace mq {

namespace {

const FieldBox kRecordBoxes[] = {
    {"Text1", "gsmc"},  {"Text2", "dh"},    {"Text3", "dzh"},   {"Text4", "sheng"}, {"Text5", "shi"},
    {"Text6", "lxr"},   {"Text7", "chzh"},  {"Text8", "yb1"},   {"Text9", "yb2"},   {"Text10", "yb3"},
    {"Text11", "yb4"},  {"Text12", "yb5"},  {"Text13", "yb6"},  {"Text14", "bzh"},  {"Text15", "sj"},
    {"Text16", "dhqh"}, {"Text17", "dzyj"}, {"Text18", "dhhqh"},
};

struct Column {
    const char *field;
    const char *caption;
    int widthTwips;
};

const Column kColumns[] = {
    {"gsmc", "客户名称", 1995}, {"dzh", "公司地址", 1515}, {"lxr", "联系人", 1005}, {"dhqh", "区号", 1005},
    {"dh", "电话", 1005},       {"chzh", "传真", 1005},    {"sj", "手机", 1515},
};

} // namespace

void CustomerList::bindGrid(DataGrid &grid, View &view)
{
    QList<GridColumn> columns;
    for (const Column &c : kColumns)
        columns.append({QString::fromLatin1(c.field), QString::fromUtf8(c.caption)});
    grid.bind(view, columns);
    for (int i = 0; i < int(std::size(kColumns)); ++i)
        grid.setColumnWidth(i, FormBuilder::px(kColumns[i].widthTwips));
}

std::span<const FieldBox> CustomerList::recordBoxes()
{
    return kRecordBoxes;
}

std::vector<ControlSpec> CustomerList::withRecordBlock(ControlTable before, int top, const BlockLabels &labels,
                                                       ControlTable after)
{
    using namespace ctl;
    constexpr int kRowH = 480, kBoxH = 375;
    const auto row = [top](int r) { return top + r * kRowH; };
    const auto labelTop = [&row](int r) { return row(r) + 60; };
    const ControlSpec block[] = {
        label("Label3", QStringLiteral("邮   编"), 120, labelTop(0), 1000),
        box("Text8", 1200, row(0), 375, kBoxH), box("Text9", 1800, row(0), 375, kBoxH),
        box("Text10", 2400, row(0), 375, kBoxH), box("Text11", 3000, row(0), 375, kBoxH),
        box("Text12", 3600, row(0), 375, kBoxH), box("Text13", 4200, row(0), 375, kBoxH),
        label("Label4", QStringLiteral("公司地址"), 120, labelTop(1), 1000),
        box("Text3", 1200, row(1), 4335, kBoxH),
        label("Label5", QStringLiteral("省/市"), 5760, labelTop(1), 1000),
        box("Text4", 6840, row(1), 1455, kBoxH),
        label("Label6", QStringLiteral("客户名称"), 120, labelTop(2), 1000),
        box("Text1", 1200, row(2), 4335, kBoxH),
        label("Label7", QStringLiteral("市/县"), 5760, labelTop(2), 1000),
        box("Text5", 6840, row(2), 1455, kBoxH),
        label("Label8", labels.contact, 120, labelTop(3), 1000),
        box("Text6", 1200, row(3), 2535, kBoxH),
        label("Label9", QStringLiteral("备  注"), 4680, labelTop(3), 1000),
        box("Text14", 5760, row(3), 2535, 2 * kRowH + kBoxH, Multiline),
        label("Label10", labels.areaCode, 120, labelTop(4), 1000),
        box("Text16", 1200, row(4), 1215, kBoxH),
        label("Label11", QStringLiteral("电 话"), 2640, labelTop(4), 855),
        box("Text2", 3600, row(4), 1815, kBoxH),
        label("Label12", labels.fax, 120, labelTop(5), 1000),
        box("Text7", 1200, row(5), 1455, kBoxH),
        label("Label13", QStringLiteral("手 机"), 2760, labelTop(5), 735),
        box("Text15", 3600, row(5), 1815, kBoxH),
        label("Label14", QStringLiteral("电子邮件"), 120, labelTop(6), 1000),
        box("Text17", 1200, row(6), 2775, kBoxH),
        label("Label15", QStringLiteral("国 家"), 4320, labelTop(6), 1095),
        box("Text18", 5520, row(6), 2775, kBoxH),
    };
    std::vector<ControlSpec> all(before.begin(), before.end());
    all.insert(all.end(), std::begin(block), std::end(block));
    all.insert(all.end(), after.begin(), after.end());
    return all;
}

} // namespace mq
