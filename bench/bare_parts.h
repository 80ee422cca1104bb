#pragma once

// What the bare programs of the benches share: a window of the main window's size that says
// "first-frame" when it first paints, and a plain square in the notification area.
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QSystemTrayIcon>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <utility>

namespace bare {

class Window : public QWidget {
public:
    explicit Window(bool label) {
        if (label) (new QVBoxLayout(this))->addWidget(new QLabel(QStringLiteral("Monitoring")));
        setFixedSize(430, 530);
    }
    // Run once the first frame is out, as the program starts its engine.
    std::function<void()> painted;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Paint && !_painted) {
            _painted = true;
            std::printf("first-frame\n");
            std::fflush(stdout);
            if (painted)
                QMetaObject::invokeMethod(this, std::exchange(painted, nullptr),
                                          Qt::QueuedConnection);
        }
        return QWidget::event(e);
    }

private:
    bool _painted = false;
};

inline void showSquare(QSystemTrayIcon& icon) {
    QPixmap square(32, 32);
    square.fill(Qt::darkCyan);
    icon.setIcon(QIcon(square));
    icon.show();
}

}  // namespace bare
