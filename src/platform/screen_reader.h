#pragma once

#include <QString>

class QWidget;

// Hands a message for the screen reader to the system's own announcement channel where there
// is one (UI Automation's notifications on Windows), to be said politely whatever has the
// focus. False where there is none, or it refused: the caller then shows the message as an
// object that readers speak when it appears.
bool notifyScreenReader(QWidget* window, const QString& text);
