#pragma once

#include "screens_guard.h"

#include <QWidget>

class SelectableText;
class UISwitch;

// Whether the program starts at sign-in, turned on and off at once (not one of the edits that
// Apply sends to the engine). It shows what the system keeps, read anew each time it is shown.
class StartAtSignIn : public QWidget {
    Q_OBJECT
public:
    explicit StartAtSignIn(QWidget* parent = nullptr);

    UISwitch* toggle() const { return _switch; }
    SelectableText* explanation() const { return _explanation; }
    // Reads the system's state into the switch.
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void turn(bool on);

    UISwitch* _switch = nullptr;
    SelectableText* _explanation = nullptr;
};
