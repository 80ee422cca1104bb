#pragma once

#include "screens_guard.h"

#include <QPointer>
#include <QWidget>

class BlocEnabledApply;
class SettingsConfig;
class UITextformfield;
class UserPreferences;

// The host-name section: its field, and a key listener that inserts punctuation and digits
// that the field did not take itself.
class Name : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFallbackDelayMs = 10;

    explicit Name(BlocEnabledApply* bloc, QWidget* parent = nullptr);
    UITextformfield* field() const { return _field; }

    // The label of a key as the platform prints it: the typed character in upper case, or
    // "Numpad …" for the numeric keypad.
    static QString keyLabel(const QKeyEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _initWidget();
    void onChanged(const QString& text);
    void fallback(const QString& label, int cursor);

    UserPreferences& _userPreferences;
    SettingsConfig& _settingsConfig;
    QPointer<BlocEnabledApply> _blocEnabledApply;
    UITextformfield* _field;
};
