#include "ui/commons/icon_button.h"

#include <QFocusEvent>
#include <QPainter>

#include "ui/commons/style.h"

IconButton::IconButton(const QString& name, QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip(name);
    setAccessibleName(name);
    setFocusPolicy(Qt::StrongFocus);
}

void IconButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    if (!hasFocus() || !_byKeyboard) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(style::kFocusFrame, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 6, 6);
}

void IconButton::focusInEvent(QFocusEvent* event) {
    _byKeyboard = event->reason() != Qt::MouseFocusReason;
    QToolButton::focusInEvent(event);
}
