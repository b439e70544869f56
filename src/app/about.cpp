#include "app/about.h"
#include "app/appsettings.h"
#include "app/pictures.h"
#include "app/programversion.h"
#include "platform/platform.h"
#include "platform/shell.h"
#include "ui/controls.h"
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace mq {

about::about(Platform &platform, QWidget *parent)
    : FormWindow(platform, "about", QStringLiteral("关于穆桥快递打印"), 5910, 3525, parent),
      address_(AppSettings(platform).value(QString::fromLatin1(AppSettings::kAboutUrl)))
{
    const ControlSpec controls[] = {
        {Kind::Image, "Image1", {}, 360, 300, 720, 720},
        {Kind::Label, "lblTitle", QStringLiteral("穆桥快递打印软件"), 1440, 360, 4200, 300, nullptr, "宋体", 10.5, Bold},
        ctl::label("lblVersion", QStringLiteral("版本 ") + QStringLiteral(MQ_VERSION), 1440, 780, 4200),
        {Kind::Line, "Line1_0", {}, 240, 1260, 5430, 0},
        {Kind::Image, "Image2", {}, 480, 1500, 480, 480},
        ctl::label("Label2", QStringLiteral("网站："), 1440, 1620, 660),
        ctl::label("Label5", address_, 2100, 1620, 3570, 255, Underlined | Blue),
        {Kind::Line, "Line1_1", {}, 240, 2400, 5430, 0},
        ctl::button("cmdOK", QStringLiteral("确定"), 4440, 2700, 1215, 495),
    };
    build(controls);

    const auto setPicture = [this](const char *name, const QPixmap &p) {
        static_cast<QLabel *>(control(QString::fromLatin1(name)))->setPixmap(p);
    };
    setPicture("Image1", parcelPicture(FormBuilder::px(720)));
    setPicture("Image2", globePicture(FormBuilder::px(480)));

    onClick(QStringLiteral("Label5"), [this] { this->platform().shell().openWebAddress(address_); });
    onClick(QStringLiteral("cmdOK"), [this] { close(); });
    button(QStringLiteral("cmdOK"))->setFocus();
}

void about::keyPressEvent(QKeyEvent *e)
{
    // "确定" is this box's default and cancel button.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        button(QStringLiteral("cmdOK"))->click();
        e->accept();
        return;
    }
    FormWindow::keyPressEvent(e);
}

} // namespace mq
