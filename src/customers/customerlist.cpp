#include "customers/customerlist.h"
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

} // namespace mq
