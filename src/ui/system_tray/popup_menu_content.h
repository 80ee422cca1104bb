/*
 * Declares a widget that shows the popup's controls but takes all its behaviour from outside, as
 * callbacks and a state object given to the constructor. The owner can thus change how a request
 * is sent without touching the layout.
 */
#pragma once

#include "screens_guard.h"

#include <QWidget>
#include <functional>

class BlocTrayStart;
class QPushButton;
class UISwitch;

// The popup's content: the start switch, Open and Quit.
class PopupMenuContent : public QWidget {
    Q_OBJECT
public:
    using Action = std::function<void()>;
    PopupMenuContent(std::function<void(bool)> toggleStarted, Action onStart, Action onStop,
                     Action onOpen, Action onQuit, Action onClose, BlocTrayStart* bloc,
                     QWidget* parent = nullptr);

    UISwitch* startSwitch() const { return _switch; }
    QPushButton* openButton() const { return _open; }
    QPushButton* quitButton() const { return _quit; }

private:
    // Connects the switch to the callbacks: toggleStarted for the state, then the request to start
    // or stop.
    void _onToggleStart(bool value);

    std::function<void(bool)> toggleStarted;
    // Any of these may be empty; they are tested before each call.
    Action onStart, onStop, onOpen, onQuit, onClose;
    // Not owned, and may be null. PopupMenu creates it as its own child.
    BlocTrayStart* _blocTrayStart;
    // This and the two buttons have no default value: the constructor sets them, and Qt's parent
    // chain deletes them.
    UISwitch* _switch;
    QPushButton* _open;
    QPushButton* _quit;
};
