#pragma once
#include "app/recordeditor.h"
#include <span>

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
};

} // namespace mq
