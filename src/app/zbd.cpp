/*
 * Builds the main window from the tables in zbdentries and carries out what its buttons and menu
 * entries ask for. The constructor fixes the client area, then adds the picture, buttons, menu bar
 * and status bar; connectEntry() ties the entries to run(), which opens a form, starts the
 * calculator, opens a web address or closes the window. A timer drives the clock panel through
 * tick(). A normal close and the end of the desktop session share confirmExit() and
 * closeOtherWindows(), and ending_ records a Yes so that the question is not put twice.
 */
#include "app/zbd.h"
#include "app/appsettings.h"
#include "app/calculator.h"
#include "app/pictures.h"
#include "app/zbdentries.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/modalrunner.h"
#include "platform/platform.h"
#include "platform/shell.h"
#include "ui/controlspec.h"
#include "ui/windowregistry.h"
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSessionManager>
#include <QStatusBar>
#include <QTimer>
#include <memory>
#include <vector>

namespace mq {

namespace {

const QString kCaption = QStringLiteral("穆桥快递打印");
const QString kWelcome = QStringLiteral("欢迎使用穆桥快递打印");
constexpr double kGridFontSize = 10.5; // the carrier buttons; tool buttons keep the window's font
constexpr int kPanel1Width = 4800;      // twips

// Goes by the action, not by name or position, so a new table row with either action is treated as
// a tool button too.
bool isToolButton(const MainButton &b)
{
    return b.action == MainAction::Calculator || b.action == MainAction::WebAddress;
}

} // namespace

zbd::zbd(Platform &platform, const WindowRegistry &registry, QWidget *parent)
    : QMainWindow(parent), platform_(platform), registry_(registry), client_(new QWidget), builder_(client_)
{
    setObjectName(QStringLiteral("zbd"));
    setWindowTitle(kCaption);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(FormBuilder::px(kClientWidth), FormBuilder::px(kClientHeight));
    setCentralWidget(client_);

    // The background picture lies behind every control, from the top left corner.
    auto *background = new QLabel(client_);
    background->setObjectName(QStringLiteral("background"));
    const QPixmap picture = mainBackground();
    background->setPixmap(picture);
    background->setGeometry(QRect(QPoint(0, 0), picture.size()));
    background->lower();

    buildButtons();
    buildMenu();
    buildStatusBar();
    // Has to follow buildMenu(): the hint adds the menu bar's height to the fixed client size, and
    // centreOnScreen() relies on the window having this size.
    setFixedSize(sizeHint()); // the menu bar above the client area

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(kClockInterval);
    connect(timer_, &QTimer::timeout, this, &zbd::tick);
    // The clock panel stays empty until the first timeout, 100 ms after the event loop starts
    // handling timers.
    timer_->start();

    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &zbd::sessionEnding);
}

void zbd::buildButtons()
{
    std::vector<ControlSpec> specs;
    for (const MainButton &b : mainButtons()) {
        ControlSpec c{Kind::Button, b.name, QString::fromUtf8(b.caption), b.left, b.top, b.width, b.height};
        if (!isToolButton(b)) {
            c.font = "宋体";
            c.fontSize = kGridFontSize;
        }
        specs.push_back(c);
    }
    builder_.build(specs);

    // A second pass, because the buttons can be looked up by name only once build() has made them.
    for (const MainButton &b : mainButtons())
        connectEntry(builder_.button(QString::fromLatin1(b.name)), b.action, b.target);
}

void zbd::buildMenu()
{
    QMenuBar *bar = menuBar();
    bar->setNativeMenuBar(false); // part of the window, above the client area
    // Sub-menus by entry name. A sub-menu's row must come before the rows that name it in `under`:
    // value() gives a null pointer for an unknown name, and the calls below use it unchecked.
    QHash<QString, QMenu *> menus;
    for (const MainMenuEntry &m : mainMenu()) {
        const QString name = QString::fromLatin1(m.name);
        const QString caption = QString::fromUtf8(m.caption);
        if (m.action == MainAction::SubMenu) {
            QMenu *menu = bar->addMenu(caption);
            menu->setObjectName(name);
            // The menu's own action gets the name as well, so menuEntry("khsz00"), which searches
            // for actions, finds a sub-menu too.
            menu->menuAction()->setObjectName(name);
            menus.insert(name, menu);
            continue;
        }
        if (m.action == MainAction::Separator) {
            menus.value(QString::fromLatin1(m.under))->addSeparator()->setObjectName(name);
            continue;
        }
        QAction *a = m.under ? menus.value(QString::fromLatin1(m.under))->addAction(caption) : bar->addAction(caption);
        a->setObjectName(name);
        connectEntry(a, m.action, m.target);
    }
}

void zbd::buildStatusBar()
{
    auto *bar = new QStatusBar(client_);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(false);
    // This bar is a child of the client area, not the main window's own status bar, so it is
    // placed by hand: its top is at 8220 - 345 = 7875 twips, and it covers the lowest strip of the
    // client area.
    bar->setGeometry(FormBuilder::twipsRect(0, kClientHeight - kStatusBarHeight, kClientWidth, kStatusBarHeight));
    bar->setAutoFillBackground(true);

    panel1_ = new QLabel(kWelcome);
    panel1_->setObjectName(QStringLiteral("StatusBar1_Panel1"));
    panel1_->setFixedWidth(FormBuilder::px(kPanel1Width));
    panel2_ = new QLabel;
    panel2_->setObjectName(QStringLiteral("StatusBar1_Panel2"));
    for (QLabel *panel : {panel1_, panel2_})
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addWidget(panel1_);
    bar->addWidget(panel2_, 1);
}

void zbd::connectEntry(QObject *sender, MainAction action, const char *target)
{
    const QString t = target ? QString::fromLatin1(target) : QString();
    if (action == MainAction::OpenForm && !registry_.has(t)) {
        // The window is not part of this build: the entry stays in place, disabled.
        if (auto *a = qobject_cast<QAction *>(sender))
            a->setEnabled(false);
        else if (auto *w = qobject_cast<QWidget *>(sender))
            w->setEnabled(false);
        return;
    }
    // Holds its own copy of the target, since it runs long after this call has returned.
    auto handler = [this, action, t] { run(action, t); };
    if (auto *a = qobject_cast<QAction *>(sender))
        connect(a, &QAction::triggered, this, handler);
    else if (auto *b = qobject_cast<QPushButton *>(sender))
        connect(b, &QPushButton::clicked, this, handler);
}

void zbd::run(MainAction action, const QString &target)
{
    switch (action) {
    case MainAction::OpenForm:
        openForm(target);
        break;
    case MainAction::Calculator:
        startCalculator(platform_, this);
        break;
    case MainAction::WebAddress:
        platform_.shell().openWebAddress(AppSettings(platform_).value(target));
        break;
    case MainAction::Exit:
        // Goes through closeEvent(), which asks the user before anything ends.
        close();
        break;
    case MainAction::SubMenu:
    case MainAction::Separator:
        break;
    }
}

// The unique_ptr destroys the window once runModal() returns, so closed windows do not pile up
// under the main window. When the registry creates none, nothing happens.
void zbd::openForm(const QString &formName)
{
    // A fresh window each time: it loads its records again and is gone after closing.
    std::unique_ptr<QDialog> window(registry_.create(formName, platform_, this));
    if (window)
        platform_.modal().runModal(window.get());
}

QAction *zbd::menuEntry(const QString &name) const
{
    return findChild<QAction *>(name);
}

QString zbd::panelText(int panel) const
{
    return panel == 1 ? panel1_->text() : panel == 2 ? panel2_->text() : QString();
}

void zbd::tick()
{
    panel2_->setText(chineseDateTimeText(platform_.clock().now()));
}

void zbd::centreOnScreen()
{
    // Half the window's size is taken from the middle of the usable screen area. For a window of
    // 800 x 600 on a free area of 1920 x 1080 at the origin, (959, 539) - (399, 299) puts the
    // corner at (560, 240).
    if (const QScreen *s = screen())
        move(s->availableGeometry().center() - QRect(QPoint(0, 0), sizeHint()).center());
}

bool zbd::confirmExit()
{
    const Message question{QStringLiteral("是否退出〖穆桥快递打印〗？"), kCaption, MsgIcon::Question, MsgButtons::YesNo,
                           MsgResult::Yes};
    return platform_.dialogs().message(this, question) == MsgResult::Yes;
}

void zbd::closeOtherWindows()
{
    // Shown or kept hidden for reuse, every other window of the program closes.
    QList<QPointer<QWidget>> windows;
    // The list is made before anything closes, with guarded pointers: closing one window may
    // delete others, whose entries then turn null and are skipped.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != this)
            windows.append(w);
    for (const QPointer<QWidget> &w : windows)
        if (w)
            w->close();
}

void zbd::closeEvent(QCloseEvent *e)
{
    // Already true when sessionEnding() has asked and calls close(). It is set before the other
    // windows close, so a close event that arrives meanwhile is accepted without a second
    // question.
    if (!ending_) {
        if (!confirmExit()) {
            e->ignore(); // the window stays as it was; the clock runs on
            return;
        }
        ending_ = true;
        closeOtherWindows();
    }
    e->accept();
    QCoreApplication::quit();
}

void zbd::sessionEnding(QSessionManager &manager)
{
    // Without the session manager's leave to interact no box may be shown, so the request passes
    // without a question and without closing anything here.
    if (ending_ || !manager.allowsInteraction())
        return;
    if (!confirmExit()) {
        manager.cancel();
        return;
    }
    // Given back only after the answer, so that other programs can have their turn to ask the
    // user. ending_ must be set before close() below.
    manager.release();
    ending_ = true;
    closeOtherWindows();
    close();
}

} // namespace mq
