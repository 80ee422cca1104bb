#include "ui/commons/style.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QWidget>
#include <optional>

#include "platform/contrast.h"

namespace style {

namespace {
std::optional<bool> g_highContrast;
}

bool highContrast() {
    if (!g_highContrast) g_highContrast = highContrastOn();
    return *g_highContrast;
}

void setHighContrastForTesting(bool on) {
    g_highContrast = on;
}

void applyApplicationLook() {
    QFont font = QApplication::font();
    font.setPointSizeF(10.5);
    QApplication::setFont(font);
    if (highContrast()) return;
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, kPageBackground);
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::WindowText, QColor(0x22, 0x22, 0x22));
    palette.setColor(QPalette::Highlight, kAccent);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(palette);
}

QString textField() {
    return QStringLiteral(
        "QLineEdit { background: white; border: 1px solid #333333; border-radius: 10px;"
        " padding: 6px 10px; color: #222222; selection-background-color: #38A3A3; }"
        "QLineEdit:focus { border: 1px solid #38A3A3; }");
}

QString elevatedButton() {
    return QStringLiteral(
        "QPushButton { background: #38A3A3; color: white; border: none; border-radius: 7px;"
        " padding: 6px 16px; font-weight: 600; }"
        "QPushButton:hover { background: #3FB3B3; }"
        "QPushButton:pressed { background: #2F8C8C; }"
        "QPushButton:focus { outline: none; border: 2px solid #225F5F; }"
        "QPushButton:disabled { background: #E0E0E0; color: #A0A0A0; }");
}

void drawFocusFrame(QWidget* widget, qreal radius) {
    QPainter p(widget);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(highContrast() ? widget->palette().color(QPalette::Highlight) : kFocusFrame, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(widget->rect()).adjusted(1, 1, -1, -1), radius, radius);
}

}  // namespace style
