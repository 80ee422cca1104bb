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
std::optional<qreal> g_textScale;
}  // namespace

bool highContrast() {
    if (!g_highContrast) g_highContrast = highContrastOn();
    return *g_highContrast;
}

void setHighContrastForTesting(bool on) {
    g_highContrast = on;
}

qreal textScale() {
    if (!g_textScale) g_textScale = systemTextScale(QApplication::font().pointSizeF());
    return *g_textScale;
}

void setTextScaleForTesting(qreal scale) {
    g_textScale = scale;
}

int scaled(int length) {
    return qRound(length * textScale());
}

void applyApplicationLook() {
    const qreal scale = textScale();  // read from the system's font before ours replaces it
    QFont font = QApplication::font();
    font.setPointSizeF(10.5 * scale);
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

QString sheet(const QString& ours) {
    return highContrast() ? QString() : ours;
}

QColor pick(const QColor& ours, const QWidget* widget, int paletteRole) {
    if (!highContrast() || !widget) return ours;
    return widget->palette().color(QPalette::ColorRole(paletteRole));
}

void drawFocusFrame(QWidget* widget, qreal radius) {
    QPainter p(widget);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(highContrast() ? widget->palette().color(QPalette::Highlight) : kFocusFrame, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(widget->rect()).adjusted(1, 1, -1, -1), radius, radius);
}

}  // namespace style
