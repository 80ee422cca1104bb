#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QScreen;

// The main window as the program drives it.
class WindowManager {
public:
    virtual ~WindowManager() = default;
    virtual void ensureInitialized() = 0;
    virtual void setMaximizable(bool maximizable) = 0;
    // Size in logical pixels; the window keeps its place.
    virtual void setSize(int width, int height) = 0;
    // Restores a minimised window first, and activates it.
    virtual void show() = 0;
    virtual void focus() = 0;
    virtual bool isVisible() const = 0;
    virtual void close() = 0;
    virtual void destroy() = 0;
    virtual void hide() = 0;
    // The window's content; the window takes it over.
    virtual void setContent(QWidget* content) = 0;
    // What happens when the user asks to close the window (by default nothing).
    virtual void setCloseHandler(std::function<void()> handler) = 0;

    // The facility in use; the Qt one unless a test installed another.
    static WindowManager& instance();
    static void setInstance(std::unique_ptr<WindowManager> manager);
};

// The main window itself: the root screen is placed in it.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    void setContent(QWidget* content);
    QWidget* content() const { return _content; }
    // The window keeps this size unless its screen is smaller; then it takes what the screen
    // has room for (the pages scroll) and grows back on a larger screen.
    void setWantedSize(const QSize& size);

signals:
    // The user asked to close the window; the program decides what that means.
    void closeRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void _fitToScreen();
    void _followScreen(QScreen* screen);

    QPointer<QWidget> _content;
    QSize _wanted;
    bool _followsScreen = false;
};

// The window manager facility over a MainWindow.
class QtWindowManager : public WindowManager {
public:
    MainWindow* window();
    void ensureInitialized() override;
    void setMaximizable(bool maximizable) override;
    void setSize(int width, int height) override;
    void show() override;
    void focus() override;
    bool isVisible() const override;
    void close() override;
    void destroy() override;
    void hide() override;
    void setContent(QWidget* content) override;
    void setCloseHandler(std::function<void()> handler) override;

private:
    void showNow();

    QPointer<MainWindow> _window;
    // Shown before its content was set: mapped when the content comes, so that the window
    // appears with its pages, never blank first.
    bool _showWhenFilled = false;
};
