/*
 * A push button that renews its style sheet with each change of scheme and runs the given callback
 * on a click; an empty callback makes the click do nothing.
 */
#include "ui/commons/ui_elevated_button.h"

#include "ui/commons/style.h"

UIElevatedButton::UIElevatedButton(const QString& label, std::function<void()> onPressed,
                                   bool enabled, QWidget* parent)
    : QPushButton(label, parent) {
    style::follow(this, [this] { setStyleSheet(style::sheet(style::elevatedButton())); });
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(style::scaled(34));
    setEnabled(enabled);
    connect(this, &QPushButton::clicked, this, [onPressed = std::move(onPressed)] {
        if (onPressed) onPressed();
    });
}
