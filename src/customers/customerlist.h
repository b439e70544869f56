#pragma once
#include "app/recordeditor.h"
#include "ui/controlspec.h"
#include <span>
#include <vector>

namespace mq {

class DataGrid;
class View;

// What the customer manage and query windows show alike: the grid's seven
// columns and the record block's boxes.
class CustomerList {
public:
    // "客户名称", "公司地址", "联系人", "区号", "电话", "传真", "手机", with their widths.
    static void bindGrid(DataGrid &grid, View &view);
    // The eighteen boxes of the record block (`Text1` to `Text18`) and their fields.
    static std::span<const FieldBox> recordBoxes();

    // The labels the two windows word apart.
    struct BlockLabels {
        QString contact, areaCode, fax;
    };
    // A window's controls with the record block between `before` and `after`: seven
    // rows of boxes from `top` down, each with its label (`Label3` to `Label15`) to
    // its left; the remarks box reaches over three rows.
    static std::vector<ControlSpec> withRecordBlock(ControlTable before, int top, const BlockLabels &labels,
                                                    ControlTable after = {});
};

} // namespace mq
