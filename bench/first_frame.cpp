// The program's windowed mode, as `varnoth` runs it, with a probe that prints "first-frame"
// once the window has painted its first frame: what bench_startup times.
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

#include "system/window_property.h"
#include "system/windowed_shell.h"

namespace {
class FirstFrameProbe : public QObject {
public:
    explicit FirstFrameProbe(QWidget* screen) : QObject(screen), _screen(screen) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && widget && _screen->isAncestorOf(widget)) {
            std::printf("first-frame\n");
            std::fflush(stdout);
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* _screen;
};
}  // namespace

int main(int argc, char** argv) {
    applyApplicationIdentity();
    return WindowedShell::run(
        argc, argv, [](QWidget* screen) { qApp->installEventFilter(new FirstFrameProbe(screen)); });
}
