#include "customers/tqwy.h"
#include "customers/pickertables.h"
#include "waybill/core/carrierwindow.h"
#include "waybill/core/splitaddress.h"
#include "ui/controls.h"
#include "ui/pickerhost.h"
#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace mq {

namespace {

using namespace ctl;

const ControlSpec kControls[] = {
    label("Label5", QString(), 240, 120, 2400, 360, Bold | Blue),
    label("Label9", QStringLiteral("请输入网址："), 2760, 180, 1335),
    box("Text1", 4140, 120, 5400, 360),
    button("Command3", QStringLiteral("进入网站"), 9660, 90, 1455, 435),
    {Kind::Frame, "WebBrowser1", {}, 240, 600, 11400, 5160},
    label("Label1", QStringLiteral("地址"), 240, 5940, 1695),
    box("Text9", 1980, 5880, 9660),
    label("Label2", QStringLiteral("公司名称或昵称"), 240, 6420, 1695),
    box("Text4", 1980, 6360, 4200),
    label("Label3", QStringLiteral("联系人"), 6480, 6420, 1095),
    box("Text2", 7620, 6360, 4020),
    label("Label4", QStringLiteral("电话"), 240, 6900, 1695),
    box("Text3", 1980, 6840, 4200),
    label("Label6", QStringLiteral("手机"), 6480, 6900, 1095),
    box("Text6", 7620, 6840, 4020),
    label("Label7", QStringLiteral("内件品名"), 240, 7380, 1695),
    box("Text7", 1980, 7320, 4200),
    label("Label8", QStringLiteral("数量"), 6480, 7380, 1095),
    box("Text8", 7620, 7320, 4020),
    button("Command1", QStringLiteral("确认(&Q)"), 3480, 7860, 1455, 495),
    button("Command2", QStringLiteral("退出(&X)"), 6720, 7860, 1455, 495),
};

} // namespace

tqwy::tqwy(Platform &platform, QWidget *parent) : FormWindow(platform, "tqwy", QStringLiteral("网络录入"), 11880, 8490, parent)
{
    build(kControls, QStringLiteral("宋体"), 10.5);
    if (QWidget *tag = control(QStringLiteral("Label5"))) {
        QFont f = tag->font();
        f.setPointSizeF(12);
        tag->setFont(f);
    }
    setEnterChain({QStringLiteral("Text1"), QStringLiteral("Command3")});
    onClick(QStringLiteral("Command3"), [this] { openWebAddress(); });
    onClick(QStringLiteral("Command1"), [this] { confirmWebEntry(); });
    onClick(QStringLiteral("Command2"), [this] { hideKeepingBoxes(); });

    // The boxes this dialog writes in the carrier window that opened it are that
    // window's controls.
    checkCallerNames(*this);
}

void tqwy::activate()
{
    box(QStringLiteral("Text1"))->setFocus(Qt::OtherFocusReason);
}

void tqwy::openWebAddress()
{
    if (!browser_) {
        QWidget *frame = control(QStringLiteral("WebBrowser1"));
        auto *view = new QWebEngineView(frame);
        auto *layout = new QVBoxLayout(frame);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(view);
        browser_ = view;
    }
    static_cast<QWebEngineView *>(browser_)->setUrl(QUrl(text(QStringLiteral("Text1"))));
}

bool tqwy::confirmWebEntry()
{
    const QString tag = text(QStringLiteral("Label5"));
    for (const WebEntryRow &row : webEntryRows()) {
        if (tag != QString::fromUtf8(row.tag))
            continue;
        const QString window = QString::fromLatin1(row.window);
        CarrierWindow *target = nullptr;
        for (QWidget *w = parentWidget(); w && !target; w = w->parentWidget())
            if (auto *f = qobject_cast<CarrierWindow *>(w); f && f->objectName() == window)
                target = f;
        if (target)
            writeRow(*target, row);
        hideKeepingBoxes();
        return true;
    }
    return false;
}

void tqwy::writeRow(CarrierWindow &target, const WebEntryRow &row)
{
    const CarrierRoles &roles = target.roles();
    auto put = [&target](const char *box, const QString &value) {
        if (box)
            target.setText(QString::fromLatin1(box), value);
    };
    put(row.contact, text(QStringLiteral("Text2")));
    put(row.company, text(QStringLiteral("Text4")));
    const QString address = text(QStringLiteral("Text9"));
    if (roles.recipientAddressLine2) {
        const SplitAddress split = splitAddress(address);
        put(roles.recipientAddress, split.firstLine);
        put(roles.recipientAddressLine2, split.secondLine);
        if (QWidget *second = target.control(QString::fromLatin1(roles.recipientAddressLine2)))
            second->setVisible(split.secondLineShown);
    } else {
        put(roles.recipientAddress, address);
    }
    const QString phone = text(QStringLiteral("Text3"));
    const QString mobile = text(QStringLiteral("Text6"));
    put(row.phone, row.phoneJoinsMobile ? phone + QStringLiteral("/") + mobile : phone);
    put(row.mobile, mobile);
    put(roles.itemName, text(QStringLiteral("Text7")));
    put(row.quantity, text(QStringLiteral("Text8")));
    for (const char *box : row.alsoEmptied)
        put(box, QString());
}

void tqwy::hideKeepingBoxes()
{
    setProperty(PickerHost::kKeepLoaded, true);
    hide();
}

void tqwy::closeEvent(QCloseEvent *e)
{
    // The close box ends the dialog: the next opening starts empty.
    setProperty(PickerHost::kKeepLoaded, false);
    FormWindow::closeEvent(e);
}

} // namespace mq
