#include "ui/commons/icon_button.h"

#include <QFocusEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

#include "ui/commons/style.h"

IconButton::IconButton(const QString& name, QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setToolTip(name);
    setAccessibleName(name);
    setFocusPolicy(Qt::StrongFocus);
}

void IconButton::paintEvent(QPaintEvent*) {
    // The style's own focus rectangle is left out: ours is the one frame, and only for focus
    // that came from the keyboard.
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.state &= ~QStyle::State_HasFocus;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    painter.end();
    if (!hasFocus() || !_byKeyboard) return;
    style::drawFocusFrame(this, 6);
}

void IconButton::focusInEvent(QFocusEvent* event) {
    _byKeyboard = event->reason() != Qt::MouseFocusReason;
    QToolButton::focusInEvent(event);
}
