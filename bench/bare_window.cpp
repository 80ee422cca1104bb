// The baseline: a bare Qt Widgets window of the main window's size, nothing in it; with
// --label, one line of text in it (what drawing any text costs).
#include <QApplication>
#include <QEvent>
#include <QLabel>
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
    Window window;
    if (app.arguments().contains(QStringLiteral("--label")))
        (new QVBoxLayout(&window))->addWidget(new QLabel(QStringLiteral("Monitoring")));
    window.setFixedSize(430, 530);
    window.show();
    return app.exec();
}
