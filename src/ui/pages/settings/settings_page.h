#pragma once

#include "screens_guard.h"

#include <QPointer>
#include <QWidget>

#include "blocs/screen_context.h"

class BitrateLimit;
class BlocEnabledApply;
class FailureLines;
class Name;
class PinNumber;
class StartAtSignIn;
class UIElevatedButton;

// Edits host name, PIN and bit rate in the editing model; Apply saves and sends them. The
// start at sign-in takes effect at once.
class SettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPage(const ScreenContext& context, QWidget* parent = nullptr);

    UIElevatedButton* applyButton() const { return _apply; }
    Name* nameSection() const { return _name; }
    PinNumber* pinSection() const { return _pin; }
    BitrateLimit* bitrateSection() const { return _bitrate; }
    StartAtSignIn* startAtSignIn() const { return _startAtSignIn; }
    FailureLines* failureLines() const { return _failures; }

private:
    friend class TestSettings;  // the tests drive these steps directly
    void _setCoreConfig();

    void _initWidget(const ScreenContext& context);

    QPointer<BlocEnabledApply> _blocEnabledApply;
    UIElevatedButton* _apply = nullptr;
    Name* _name = nullptr;
    PinNumber* _pin = nullptr;
    BitrateLimit* _bitrate = nullptr;
    StartAtSignIn* _startAtSignIn = nullptr;
    FailureLines* _failures = nullptr;
};
