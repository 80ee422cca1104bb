// The baseline: a bare Qt Widgets window of the main window's size, nothing in it; with
// --label, one line of text in it (what drawing any text costs); with --tray, no window,
// only an icon in the notification area.
#include <QApplication>

#include "bare_parts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QSystemTrayIcon icon;
    if (app.arguments().contains(QStringLiteral("--tray"))) {
        QApplication::setQuitOnLastWindowClosed(false);
        bare::showSquare(icon);
        return app.exec();
    }
    bare::Window window(app.arguments().contains(QStringLiteral("--label")));
    window.show();
    return app.exec();
}
