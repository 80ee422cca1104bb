/*
 * Gives the program one main window behind a replaceable facility. QtWindowManager makes the
 * MainWindow when first needed and holds back show() until there is content, while MainWindow
 * turns a close request into a signal and keeps its fixed size within the current screen. The two
 * share the "closingForGood" property: close() sets it so that closeEvent() lets the window go.
 */
#include "platform/window_manager.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>
#include <utility>

#include "platform/replaceable.h"

WindowManager& WindowManager::instance() {
    return Replaceable<WindowManager, QtWindowManager>::instance();
}

void WindowManager::setInstance(std::unique_ptr<WindowManager> manager) {
    Replaceable<WindowManager, QtWindowManager>::setInstance(std::move(manager));
}

MainWindow::MainWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Varnoth Desktop"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void MainWindow::setContent(QWidget* content) {
    // Deleted later, since the old content may be the one whose signal led here.
    if (_content) _content->deleteLater();
    _content = content;
    layout()->addWidget(content);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!property("closingForGood").toBool()) {
        event->ignore();
        emit closeRequested();
        return;
    }
    QWidget::closeEvent(event);
}

void MainWindow::setWantedSize(const QSize& size) {
    _wanted = size;
    _fitToScreen();
}

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The native window may not exist before the first show, so its screen can be followed only
    // from here; the flag keeps that to one connection.
    if (!_followsScreen && windowHandle()) {
        _followsScreen = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::_followScreen);
        _followScreen(screen());
    } else {
        _fitToScreen();
    }
}

// Refits now and whenever the room on this screen changes (a panel added, a new resolution).
void MainWindow::_followScreen(QScreen* screen) {
    if (screen) {
        // A window that comes back to a screen would connect twice without UniqueConnection.
        // Screens it has left stay connected, but the refit measures the current one.
        connect(screen, &QScreen::availableGeometryChanged, this, &MainWindow::_fitToScreen,
                Qt::UniqueConnection);
    }
    _fitToScreen();
}

void MainWindow::_fitToScreen() {
    // Until setWantedSize() is called the size is invalid and the window is left alone.
    if (!_wanted.isValid()) return;
    QSize size = _wanted;
    if (const QScreen* s = screen()) {
        // Logical pixels on both sides: the scale factor is already in the screen's geometry.
        // The frame is known once shown; before that a title bar's height stands in for it.
        const bool framed = isVisible() && frameGeometry().height() > height();
        const QSize frame =
            framed ? frameGeometry().size() - this->size()
                   : QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
        // A wanted 1000x800 on 1366x728 of free room with a 16x39 frame becomes 1000x689. _wanted
        // itself stays unchanged, so the window can grow back later.
        size = size.boundedTo(s->availableGeometry().size() - frame);
    }
    // The second test catches a window that happens to have the right size but is not fixed to it
    // yet.
    if (size != this->size() || minimumSize() != maximumSize()) setFixedSize(size);
}

MainWindow* QtWindowManager::window() {
    if (!_window) _window = new MainWindow;
    return _window;
}

void QtWindowManager::ensureInitialized() {
    window();
}

void QtWindowManager::setMaximizable(bool maximizable) {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint;
    if (maximizable) flags |= Qt::WindowMaximizeButtonHint;
    // Qt hides a visible window when its flags change, so a show() has to follow.
    window()->setWindowFlags(flags);
}

void QtWindowManager::setSize(int width, int height) {
    // Logical pixels: Qt scales them by the screen's device pixel ratio itself.
    window()->setWantedSize(QSize(width, height));
}

void QtWindowManager::show() {
    if (!window()->content()) {
        _showWhenFilled = true;
        return;
    }
    showNow();
}

void QtWindowManager::showNow() {
    MainWindow* w = window();
    if (w->isMinimized()) w->showNormal();
    w->show();
    w->raise();
    w->activateWindow();
}

void QtWindowManager::focus() {
    MainWindow* w = window();
    if (w->isMinimized()) w->showNormal();
    w->raise();
    w->activateWindow();
}

bool QtWindowManager::isVisible() const {
    return _window && _window->isVisible();
}

void QtWindowManager::close() {
    if (!_window) return;
    _window->setProperty("closingForGood", true);
    _window->close();
}

void QtWindowManager::destroy() {
    if (_window) _window->deleteLater();
    QApplication::quit();
}

void QtWindowManager::hide() {
    if (_window) _window->hide();
}

void QtWindowManager::setContent(QWidget* content) {
    window()->setContent(content);
    // The flag is cleared as it is read, so replacing the content later does not raise the window
    // again.
    if (std::exchange(_showWhenFilled, false)) showNow();
}

void QtWindowManager::setCloseHandler(std::function<void()> handler) {
    if (!_window && !handler) return;  // a window gone at the end is not made again
    MainWindow* w = window();
    // Removes the previous handler, so that a new one replaces it instead of running beside it.
    QObject::disconnect(w, &MainWindow::closeRequested, nullptr, nullptr);
    if (handler) QObject::connect(w, &MainWindow::closeRequested, w, std::move(handler));
}
