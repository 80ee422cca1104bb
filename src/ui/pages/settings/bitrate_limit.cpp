#include "ui/commons/accessibility.h"
#include "ui/pages/settings/bitrate_limit.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QVBoxLayout>
#include <cmath>

#include "blocs/enabled_apply_bloc.h"
#include "models/settings_config.h"
#include "services/user_preferences.h"
#include "ui/commons/style.h"
#include "ui/display_texts.h"
#include "ui/pages/settings/section_title.h"

BitrateLimit::BitrateLimit(BlocEnabledApply* bloc, QWidget* parent)
    : QWidget(parent),
      _userPreferences(UserPreferences::instance()),
      _settingsConfig(SettingsConfig::instance()),
      _blocEnabledApply(bloc) {
    _title = new SectionTitle(IconKind::twoWayArrows, displayText(TextId::Bitrate));
    // Every rate the slider can show, as the language writes it, fits on the line.
    QStringList rates;
    for (int rate = kMinimum; rate <= kMaximum; rate += kStep)
        rates << displayText(TextId::BitrateValue).arg(QLocale().toString(rate));
    _title->setTrailingRoom(rates);
    QVBoxLayout* layout = sectionColumn(this, _title, 16);

    _slider = new QSlider(Qt::Horizontal);
    // A scale of numbers, like the PIN, runs left to right in every language (its filled part
    // is drawn on the left).
    _slider->setLayoutDirection(Qt::LeftToRight);
    // Read with its unit, before anything asks for its accessible interface.
    installAccessibility();
    _slider->setProperty("accessibleValueText", QString());
    _slider->setProperty("accessibleScale", kStep);         // read in Mbps, not in steps
    _slider->setRange(kMinimum / kStep, kMaximum / kStep);  // 19 divisions
    _slider->setPageStep(1);
    _slider->setTickPosition(QSlider::TicksBelow);
    _slider->setTickInterval(1);
    // The unit in the name: Orca reads a slider's value as a bare number (Qt's bridge before
    // 6.8 gives it no value text).
    _slider->setAccessibleName(displayText(TextId::BitrateName).arg(displayText(TextId::Bitrate)));
    style::follow(_slider, [this] {
        const style::Colors& c = style::colors();
        _slider->setStyleSheet(style::sheet(
            QStringLiteral(
                "QSlider::groove:horizontal { height: 4px; background: %1; border-radius: 2px; }"
                "QSlider::sub-page:horizontal { background: %2; border-radius: 2px; }"
                "QSlider::handle:horizontal { background: %2; width: 18px; height: 18px;"
                " margin: -7px 0; border-radius: 9px; }"
                "QSlider::handle:horizontal:focus { border: 2px solid %3; }")
                .arg(style::css(c.accentTint), style::css(c.accent), style::css(c.focusOnAccent))));
    });
    layout->addWidget(_slider);
    // A click on the groove moves one division (the page step); Page Up and Page Down move
    // a larger step than the arrow keys.
    _slider->installEventFilter(this);

    _dragLabel = new QLabel(this);
    _dragLabel->setAlignment(Qt::AlignCenter);
    style::follow(_dragLabel, [this] {
        _dragLabel->setStyleSheet(style::sheet(
            QStringLiteral("QLabel { background: %1; color: %2; border-radius: 6px; padding: "
                           "2px 6px; font-weight: 600; }")
                .arg(style::css(style::colors().accent), style::css(style::colors().onAccent))));
    });
    _dragLabel->hide();

    connect(_slider, &QSlider::valueChanged, this, [this](int position) {
        _settingsConfig.sliderValue = position * kStep;
        showValue();
        // A keyboard step has no release: it is decided at once, and keeps the focus.
        if (!_slider->isSliderDown()) decide();
    });
    connect(_slider, &QSlider::sliderPressed, this, &BitrateLimit::showValue);
    connect(_slider, &QSlider::sliderReleased, this, [this] {
        _dragLabel->hide();
        _slider->clearFocus();
        decide();
    });
    _initWidget();
}

bool BitrateLimit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _slider && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            _slider->setValue(_slider->value() +
                              (key == Qt::Key_PageUp ? kKeyPageDivisions : -kKeyPageDivisions));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void BitrateLimit::_initWidget() {
    // The slider is not reset here: it shows the current value of the editing model, and
    // follows it when the saved value is restored (what it shows is what Apply sends).
    const auto follow = [this] {
        const QSignalBlocker quiet(_slider);
        _slider->setValue(shownValue(_settingsConfig.sliderValue) / kStep);
        showValue();
    };
    if (_blocEnabledApply)
        connect(_blocEnabledApply, &BlocEnabledApply::bitrateRestored, this, follow);
    follow();
}

int BitrateLimit::shownValue(double megabits) {
    if (!std::isfinite(megabits)) return kMinimum;
    return std::clamp(static_cast<int>(std::round(megabits)), kMinimum, kMaximum);
}

QString BitrateLimit::valueText() const {
    return _title->trailingText();
}

void BitrateLimit::showValue() {
    // The rate in the user's digits.
    const QString value = QLocale().toString(shownValue(_settingsConfig.sliderValue));
    const QString text = displayText(TextId::BitrateValue).arg(value);
    _title->setTrailingText(text);
    if (_slider->property("accessibleValueText").toString() != text) {
        _slider->setProperty("accessibleValueText", text);
        tellValueText(_slider);
    }
    if (!_slider->isSliderDown()) return;
    QStyleOptionSlider option;
    option.initFrom(_slider);
    option.minimum = _slider->minimum();
    option.maximum = _slider->maximum();
    option.sliderPosition = _slider->sliderPosition();
    option.sliderValue = _slider->value();
    option.orientation = Qt::Horizontal;
    const QRect handle = _slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                          QStyle::SC_SliderHandle, _slider);
    _dragLabel->setText(value);
    _dragLabel->adjustSize();
    const QPoint center = _slider->mapTo(this, handle.center());
    _dragLabel->move(center.x() - _dragLabel->width() / 2, _slider->y() - _dragLabel->height() - 4);
    _dragLabel->show();
    _dragLabel->raise();
}

void BitrateLimit::decide() {
    if (!_blocEnabledApply) return;
    if (_settingsConfig.sliderValue != _userPreferences.prevBitrate) {
        _blocEnabledApply->add(EnableApply{});
    } else {
        _blocEnabledApply->add(DisableApply{.checkChanges = true, .restoreBitrate = true});
    }
}
