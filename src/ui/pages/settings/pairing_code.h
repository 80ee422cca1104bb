#pragma once

#include "screens_guard.h"

#include <QLineEdit>
#include <QPointer>
#include <QWidget>

class BlocEnabledApply;
class EditingBuffer;
class QToolButton;
class ReadableGroup;
class SettingsConfig;
class UserPreferences;

// One read-only PIN digit, shown from its editing buffer.
class PairingNumber : public QLineEdit {
    Q_OBJECT
public:
    explicit PairingNumber(EditingBuffer* buffer, QWidget* parent = nullptr);

private:
    QPointer<EditingBuffer> _buffer;
};

// The PIN section: six digits and a button that draws new ones.
class PinNumber : public QWidget {
    Q_OBJECT
public:
    explicit PinNumber(BlocEnabledApply* bloc, QWidget* parent = nullptr);
    QToolButton* refreshButton() const { return _refresh; }
    // The six digits as one item for the keyboard and a screen reader.
    ReadableGroup* digits() const { return _digits; }

private:
    void _setRandomNumbers();

    void _initWidget();
    QString spokenPin() const;

    UserPreferences& _userPreferences;
    SettingsConfig& _settingsConfig;
    QPointer<BlocEnabledApply> _blocEnabledApply;
    QToolButton* _refresh;
    ReadableGroup* _digits;
};
