#pragma once

#include "screens_guard.h"

#include <QPushButton>
#include <functional>

// A filled accent button that can be pressed only while its flag says so.
class UIElevatedButton : public QPushButton {
    Q_OBJECT
public:
    UIElevatedButton(const QString& label, std::function<void()> onPressed, bool enabled,
                     QWidget* parent = nullptr);
    void setEnabledFlag(bool enabled) { setEnabled(enabled); }
};
