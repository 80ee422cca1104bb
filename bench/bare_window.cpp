// The baseline: a bare Qt Widgets window of the main window's size, nothing in it; with
// --label, one line of text in it (what drawing any text costs); with --tray, no window,
// only an icon in the notification area.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>

class Window : public QWidget {
protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Paint && !_painted) {
            _painted = true;
            std::printf("first-frame\n");
            std::fflush(stdout);
        }
        return QWidget::event(e);
    }

private:
    bool _painted = false;
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QSystemTrayIcon icon;
    if (app.arguments().contains(QStringLiteral("--tray"))) {
        QApplication::setQuitOnLastWindowClosed(false);
        QPixmap square(32, 32);
        square.fill(Qt::darkCyan);
        icon.setIcon(QIcon(square));
        icon.show();
        return app.exec();
    }
    Window window;
    if (app.arguments().contains(QStringLiteral("--label")))
        (new QVBoxLayout(&window))->addWidget(new QLabel(QStringLiteral("Monitoring")));
    window.setFixedSize(430, 530);
    window.show();
    return app.exec();
}
