#include "ui/commons/icon_button.h"

#include <QFocusEvent>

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
    style::drawFocusFrame(this, 6);
}

void IconButton::focusInEvent(QFocusEvent* event) {
    _byKeyboard = event->reason() != Qt::MouseFocusReason;
    QToolButton::focusInEvent(event);
}
