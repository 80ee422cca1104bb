// The baseline: a bare Qt Widgets window of the main window's size, nothing in it.
#include <QApplication>
#include <QEvent>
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
    Window window;
    window.setFixedSize(430, 530);
    window.show();
    return app.exec();
}
