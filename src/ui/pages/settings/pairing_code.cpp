/*
 * Shows the PIN as a row of read-only digits and replaces them with random ones at the press of a
 * button. The editing buffers in SettingsConfig are the shared state: the section fills them from
 * the preferences when built, the button overwrites them, and their change signals update both the
 * digit fields and the text read aloud for the group. New digits go only to the buffers here, not
 * to the preferences; the bloc is told, so that Apply can follow.
 */
#include "ui/pages/settings/pairing_code.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "blocs/enabled_apply_bloc.h"
#include "models/settings_config.h"
#include "services/secure_random.h"
#include "services/user_preferences.h"
#include "models/editing_buffer.h"
#include "ui/commons/accessibility.h"
#include "ui/commons/icon_button.h"
#include "ui/commons/icons.h"
#include "ui/commons/readable_group.h"
#include "ui/commons/style.h"
#include "ui/display_texts.h"
#include "ui/pages/settings/section_title.h"

PairingNumber::PairingNumber(EditingBuffer* buffer, QWidget* parent)
    : QLineEdit(parent), _buffer(buffer) {
    setReadOnly(true);
    // Disabled and without focus, a digit is no keyboard stop of its own; the group around it is.
    setEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignCenter);
    setFixedSize(style::scaled(40), style::scaled(46));
    QFont f = font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.3);
    setFont(f);
    style::follow(this, [this] {
        const style::Colors& c = style::colors();
        setStyleSheet(style::sheet(
            QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3;"
                           " border-radius: 8px; }")
                .arg(style::css(c.surface), style::css(c.text), style::css(c.shownFieldBorder))));
    });
    if (style::highContrast()) {
        // Shown, not edited: the digits keep the system's text colour, not its greyed one.
        QPalette digits = palette();
        // The field is disabled, so it paints with the Disabled colours: these take over the
        // Active ones.
        for (auto role : {QPalette::Text, QPalette::Base})
            digits.setColor(QPalette::Disabled, role, digits.color(QPalette::Active, role));
        setPalette(digits);
    }
    const auto show = [this] {
        if (_buffer) setText(_buffer->text());
    };
    // `show` is the lambda above, which hides QWidget::show in this scope. The signal reports
    // later changes only, so the call below puts in the first text.
    if (_buffer) connect(_buffer, &EditingBuffer::changed, this, show);
    show();
}

PinNumber::PinNumber(BlocEnabledApply* bloc, QWidget* parent)
    : QWidget(parent),
      _userPreferences(UserPreferences::instance()),
      _settingsConfig(SettingsConfig::instance()),
      _blocEnabledApply(bloc) {
    QVBoxLayout* layout =
        sectionColumn(this, new SectionTitle(IconKind::link, displayText(TextId::PinNumber)));
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    // The digits are one stop for the keyboard, read as the whole PIN.
    _digits = new ReadableGroup;
    _digits->setLayoutDirection(Qt::LeftToRight);  // a PIN reads left to right in every language
    auto* digitRow = new QHBoxLayout(_digits);
    digitRow->setContentsMargins(4, 4, 4, 4);
    digitRow->setSpacing(8);
    const qsizetype digits = _settingsConfig.pinControllers.size();
    for (qsizetype i = 0; i < digits; ++i) {
        auto* digit = new PairingNumber(_settingsConfig.pinControllers[i]);
        digit->setAccessibleName(
            QCoreApplication::translate("Texts", "PIN digit %1 of %2").arg(i + 1).arg(digits));
        digitRow->addWidget(digit);
        // Any one digit's change rebuilds the reading of the whole PIN. While a new PIN is being
        // written the reading mixes old and new digits until the last buffer is set.
        connect(_settingsConfig.pinControllers[i], &EditingBuffer::changed, _digits,
                [this] { _digits->setReading(displayText(TextId::PinRead).arg(spokenPin())); });
    }
    row->addWidget(_digits);
    row->addStretch(1);
    _refresh = new IconButton(displayText(TextId::NewPin));
    style::follow(_refresh, [this] {
        _refresh->setIcon(
            makeIcon(IconKind::refresh,
                     style::pick(style::colors().accentText, _refresh, QPalette::WindowText)));
    });
    _refresh->setIconSize(QSize(26, 26));
    connect(_refresh, &QToolButton::clicked, this, &PinNumber::_setRandomNumbers);
    row->addWidget(_refresh);
    layout->addLayout(row);
    // Comes last, as it sets the reading on `_digits`, which must exist by then.
    _initWidget();
}

void PinNumber::_initWidget() {
    for (int i = 0; i < _settingsConfig.pinControllers.size(); ++i) {
        // value() gives an empty string past the end, so a stored list of four leaves the fifth
        // and sixth digits blank.
        _settingsConfig.pinControllers[i]->setText(_userPreferences.pinNumber.value(i));
    }
    _digits->setReading(displayText(TextId::PinRead).arg(spokenPin()));
}

QString PinNumber::spokenPin() const {
    // Apart, so that a reader says each digit, not a number.
    QStringList digits;
    for (const EditingBuffer* buffer : std::as_const(_settingsConfig.pinControllers))
        digits << buffer->text();
    // 1, 2, 3 is read from "1 2 3".
    return digits.join(QLatin1Char(' '));
}

void PinNumber::_setRandomNumbers() {
    for (EditingBuffer* buffer : std::as_const(_settingsConfig.pinControllers)) {
        // Each digit is drawn on its own and kept as text, so repeats may occur and a leading 0 is
        // not lost.
        buffer->setText(QString::number(SecureRandom::below(10)));
    }
    // The button keeps the focus: the new PIN is told, not left to be found.
    announce(this, displayText(TextId::NewPinRead).arg(spokenPin()));
    // Without a bloc the new digits are still shown and announced; only Apply is not told.
    if (!_blocEnabledApply) return;
    if (_userPreferences.pinNumber == _userPreferences.prevPinNumber) {
        _blocEnabledApply->add(EnableApply{});
    } else {
        _blocEnabledApply->add(DisableApply{.checkChanges = true, .restorePin = true});
    }
}
