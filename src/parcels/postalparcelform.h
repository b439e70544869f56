#pragma once
#include "waybill/core/fixedlayoutwaybillform.h"
#include <vector>

namespace mq {

// What one China Post parcel form has of its own: its names, the arrangement of its
// boxes on screen and its print table. Everything else is the parcel form's.
struct ParcelFormLayout {
    const char *formName; // "gnkdbg"
    QString caption;      // "国内快递包裹"; also the tag both pickers are given
    std::vector<ControlSpec> controls; // the whole table (PostalParcelForm::controls)
    std::span<const PrintField> print;
};

// A China Post parcel form: a fixed-layout waybill whose sender is the first sender
// row, always printed, and whose recipient comes through the customer lookup and
// the company and item-name pickers. Its own parts are two tick pairs (insured
// "是"/"否" with the amount guard, undeliverable "退还寄件人"/"抛弃处理"), both back
// at "是" and "退还寄件人" at every activation; the signature with "打印签字" and
// "不打印签字"; the recipient address over two lines; "电话处填写手机(&T)"; phone
// lines joined by "--"; the printable-height hint of a 12.7 cm form. Every field
// prints at its constant place moved by the print adjustment, and each form adds a
// page to the open job.
class PostalParcelForm : public FixedLayoutWaybillForm {
    Q_OBJECT
public:
    PostalParcelForm(Platform &platform, const FixedLayoutSpec &spec, QWidget *parent = nullptr);

    // The window's spec from its layout. The layout must outlive it (both are
    // kept in statics by the windows).
    static FixedLayoutSpec parcelSpec(const ParcelFormLayout &layout);

    // A parcel form's control table: its title ("国内快递包裹详情单" beside "中国邮政"),
    // the two party blocks as the form arranges them (the recipient's post-code
    // digits Text15..Text20, address Text2 and its second line Text38, company
    // Text25, contact Text23, phone line Text29; the sender's address Text30,
    // company Text3, contact Text4, phone line Text28, post-code digits
    // Text9..Text14), then what every parcel form shows alike: the search row and
    // the grid, the contents, insurance, declaration and signature column, the
    // buttons, the height hint and the hidden boxes.
    static std::vector<ControlSpec> controls(const QString &title, std::vector<ControlSpec> parties);
};

} // namespace mq
