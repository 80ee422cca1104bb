#include "ui/commons/ui_elevated_button.h"

#include <QAccessible>
#include <QStyle>

#include "ui/commons/accessibility.h"
#include "ui/commons/style.h"

UIElevatedButton::UIElevatedButton(const QString& label, std::function<void()> onPressed,
                                   bool enabled, QWidget* parent)
    : QPushButton(label, parent) {
    installAccessibility();
    renewAccessibleInterface(this);  // read as unavailable while held, as when disabled
    style::follow(this, [this] { setStyleSheet(style::sheet(style::elevatedButton())); });
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(style::scaled(34));
    setEnabled(enabled);
    connect(this, &QPushButton::clicked, this, [this, onPressed = std::move(onPressed)] {
        if (!_held && onPressed) onPressed();
    });
}

void UIElevatedButton::setEnabledFlag(bool enabled) {
    if (!enabled && hasFocus() && isEnabled()) {
        hold(true);
        return;
    }
    hold(false);
    setEnabled(enabled);
}

void UIElevatedButton::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    if (!_held) return;
    hold(false);
    setEnabled(false);
}

void UIElevatedButton::hold(bool held) {
    if (_held == held) return;
    _held = held;
    setProperty("held", held);
    setCursor(held ? Qt::ArrowCursor : Qt::PointingHandCursor);
    style()->unpolish(this);
    style()->polish(this);
    update();
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(this, changed);
    tellReader(&event);
}
