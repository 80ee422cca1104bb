#pragma once

#include "screens_guard.h"

#include <QToolButton>

// A flat button showing only an icon, named for tooltips and screen readers, reachable with
// Tab, and framed while it has the focus from the keyboard (a click shows no frame).
class IconButton : public QToolButton {
    Q_OBJECT
public:
    explicit IconButton(const QString& name, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    bool _byKeyboard = false;
};
