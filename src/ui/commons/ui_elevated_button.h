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
    // Turned off under the keyboard (Apply, once applied), the button keeps the focus, looking
    // and read as unavailable, until the user moves on: what its press did is then the next
    // thing a reader hears, not the control the focus would fall to.
    void setEnabledFlag(bool enabled);
    // Whether it can be pressed now.
    bool enabledFlag() const { return isEnabled() && !_held; }

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void hold(bool held);

    bool _held = false;
};
