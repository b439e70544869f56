#pragma once
#include "ui/formbuilder.h"
#include <QMainWindow>

class QAction;
class QLabel;
class QSessionManager;
class QTimer;

namespace mq {

class Platform;
class WindowRegistry;
enum class MainAction;

// The main window "穆桥快递打印": one button per carrier form, the tool buttons,
// the menu bar and the status bar with the clock. A button or menu entry opens a
// fresh instance of its window modally and deletes it when it has closed; an entry
// whose window is not in the registry is shown disabled. Closing the window, for
// whatever reason, asks first; Yes closes every window of the program and ends it.
class zbd : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 11910; // twips
    static constexpr int kClientHeight = 8220;
    static constexpr int kStatusBarHeight = 345;
    static constexpr int kClockInterval = 100; // milliseconds

    zbd(Platform &platform, const WindowRegistry &registry, QWidget *parent = nullptr);

    QWidget *client() const { return client_; }
    QPushButton *button(const QString &name) const { return builder_.button(name); }
    QAction *menuEntry(const QString &name) const;
    QTimer *clockTimer() const { return timer_; }
    QString panelText(int panel) const; // status panels 1 and 2

    // Places the window in the middle of its screen.
    void centreOnScreen();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void buildButtons();
    void buildMenu();
    void buildStatusBar();
    void connectEntry(QObject *sender, MainAction action, const char *target);
    void run(MainAction action, const QString &target);
    void openForm(const QString &formName);
    void tick();
    bool confirmExit();
    void closeOtherWindows();
    void sessionEnding(QSessionManager &manager);

    Platform &platform_;
    const WindowRegistry &registry_;
    QWidget *client_;
    FormBuilder builder_;
    QTimer *timer_ = nullptr;
    QLabel *panel1_ = nullptr;
    QLabel *panel2_ = nullptr;
    bool ending_ = false;
};

} // namespace mq
