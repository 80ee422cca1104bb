#pragma once

#include "screens_guard.h"

#include <QPointer>
#include <QWidget>

class BlocEnabledApply;
class QLabel;
class QSlider;
class SectionTitle;
class SettingsConfig;
class UserPreferences;

// The bit-rate section: a slider from 10 to 200 Mbps in steps of 10.
class BitrateLimit : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinimum = 10;
    static constexpr int kMaximum = 200;
    static constexpr int kStep = 10;
    // Page Up and Page Down move this many divisions (50 Mbps).
    static constexpr int kKeyPageDivisions = 5;

    explicit BitrateLimit(BlocEnabledApply* bloc, QWidget* parent = nullptr);

    QSlider* slider() const { return _slider; }
    QString valueText() const;
    QLabel* dragLabel() const { return _dragLabel; }
    // The whole number shown for a bit rate; a stored value outside the slider's range is
    // shown at the nearest end.
    static int shownValue(double megabits);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _initWidget();
    void showValue();
    void decide();

    UserPreferences& _userPreferences;
    SettingsConfig& _settingsConfig;
    QPointer<BlocEnabledApply> _blocEnabledApply;
    SectionTitle* _title;
    QSlider* _slider;
    QLabel* _dragLabel;
};
