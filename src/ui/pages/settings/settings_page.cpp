#include "ui/pages/settings/settings_page.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include "blocs/enabled_apply_bloc.h"
#include "models/settings_config.h"
#include "models/text_limit.h"
#include "services/core.h"
#include "ui/commons/accessibility.h"
#include "ui/commons/icons.h"
#include "ui/commons/notice.h"
#include "ui/commons/page.h"
#include "ui/commons/readable_group.h"
#include "ui/commons/style.h"
#include "ui/commons/selectable_text.h"
#include "ui/commons/ui_elevated_button.h"
#include "ui/commons/ui_scroll_view.h"
#include "ui/commons/ui_switch.h"
#include "ui/commons/ui_textformfield.h"
#include "ui/display_texts.h"
#include "ui/pages/monitoring/failure_lines.h"
#include "ui/pages/settings/apply_settings.h"
#include "ui/pages/settings/bitrate_limit.h"
#include "ui/pages/settings/name.h"
#include "ui/pages/settings/pairing_code.h"
#include "ui/pages/settings/start_at_sign_in.h"

SettingsPage::SettingsPage(const ScreenContext& context, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SettingsPage"));
    setPageBackground(this);
    _initWidget(context);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    // Header: it does not scroll.
    _apply = new UIElevatedButton(
        displayText(TextId::Apply), [this] { _setCoreConfig(); },
        _blocEnabledApply && _blocEnabledApply->state());
    layout->addWidget(pageHeading(IconKind::gear, displayText(TextId::Settings), _apply));
    if (_blocEnabledApply) {
        // Only the button follows the Apply state; the page is not rebuilt by it.
        _blocEnabledApply->listen(_apply,
                                  [this](bool enabled) { _apply->setEnabledFlag(enabled); });
    }

    auto* scroll = new UIScrollView;
    scroll->setAccessibleName(displayText(TextId::Settings));
    _name = new Name(_blocEnabledApply);
    _pin = new PinNumber(_blocEnabledApply);
    _bitrate = new BitrateLimit(_blocEnabledApply);
    scroll->addChild(_name);
    scroll->addChild(makeRule(&style::Colors::divider));
    scroll->addChild(_pin);
    scroll->addChild(makeRule(&style::Colors::divider));
    scroll->addChild(_bitrate);
    scroll->addChild(makeRule(&style::Colors::divider));
    _startAtSignIn = new StartAtSignIn;
    scroll->addChild(_startAtSignIn);
    layout->addWidget(scroll, 1);

    setTabOrder(_apply, _name->field());
    setTabOrder(_name->field(), _pin->digits());
    setTabOrder(_pin->digits(), _pin->refreshButton());
    setTabOrder(_pin->refreshButton(), _bitrate->slider());
    setTabOrder(_bitrate->slider(), _startAtSignIn->toggle());

    // The slider and the fields stay in view whatever is wrong: one line per failure here.
    _failures = new FailureLines;
    _failures->setCompact(true);
    layout->addWidget(_failures);

    // Which version runs, for a user reporting a problem; small and out of the way.
    auto* version =
        new QLabel(displayText(TextId::VersionLine).arg(QCoreApplication::applicationVersion()));
    version->setObjectName(QStringLiteral("versionLine"));
    version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    version->setContentsMargins(16, 2, 16, 6);
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    style::follow(version, [version] {
        version->setStyleSheet(style::sheet(
            QStringLiteral("QLabel { color: %1; }").arg(style::css(style::colors().secondaryText))));
    });
    // Smaller than the page's text (11 of its 14 pixels), and as large text grows it, with it.
    QFont small = version->font();
    small.setPointSizeF(small.pointSizeF() * 11.0 / 14.0);
    version->setFont(small);
    layout->addWidget(version);

    // The engine's answer to settings it refused is told to the user.
    connect(&Core::instance(), &Core::configRejected, this, [this](const QStringList& errors) {
        QStringList shown;
        for (const QString& error : errors) shown << isolatedOutside(error);
        Notice::show(
            this,
            displayText(TextId::ConfigRejected).arg(cutToShow(shown.join(QStringLiteral("; ")))),
            5000);
    });
}

void SettingsPage::_initWidget(const ScreenContext& context) {
    _blocEnabledApply = context.blocEnabledApply();
    if (_blocEnabledApply) _blocEnabledApply->add(DisableApply{.checkChanges = true});
}

void SettingsPage::_setCoreConfig() {
    const SettingsConfig& settings = SettingsConfig::instance();
    // Settings that could not be saved stay edited, with Apply enabled to try again.
    if (!applySettings(settings.nameController->text(), settings.pinTexts(),
                       settings.sliderValue)) {
        return;
    }
    // The button goes grey under the keyboard: a reader is told what came of it.
    announce(this, displayText(TextId::SettingsApplied));
    if (_blocEnabledApply) _blocEnabledApply->add(DisableApply{.checkChanges = true});
}
