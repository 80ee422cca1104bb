/*
 * Lays out the popup's controls and turns clicks into the callbacks its owner passed in, knowing
 * nothing of the channel behind them. The switch works both ways: a flip calls toggleStarted and
 * then onStart or onStop, while a change of the bloc's state comes back through listen and sets
 * the switch. Open and Quit run their own action and then onClose. Each callback is checked before
 * the call, so an empty one is skipped.
 */
#include "ui/system_tray/popup_menu_content.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/tray_start_bloc.h"
#include "ui/commons/style.h"
#include "ui/commons/page.h"
#include "ui/commons/selectable_text.h"
#include "ui/commons/ui_switch.h"
#include "ui/display_texts.h"

namespace {
QPushButton* textButton(const QString& label) {
    auto* button = new QPushButton(label);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setMinimumHeight(style::scaled(34));
    // The colours are fetched inside the lambda, so each run builds the sheet from the current
    // ones.
    style::follow(button, [button] {
        const style::Colors& c = style::colors();
        // The focus rule comes last so that its padding wins over the first rule's. Its border of
        // 2 and padding of 12 add up to the 14 used without focus, so the label does not shift
        // sideways when focus arrives.
        button->setStyleSheet(style::sheet(
            QStringLiteral("QPushButton { border: none; color: %1; font-weight: 600; text-align: "
                           "left; padding: 0 14px; outline: none; }"
                           "QPushButton:hover, QPushButton:focus { background: %2; color: %3; }"
                           // A tint alone is too faint to find the focus by.
                           "QPushButton:focus { border: 2px solid %4; padding: 0 12px; }")
                .arg(style::css(c.text), style::css(c.menuHover), style::css(c.menuHoverText),
                     style::css(c.focusFrame))));
    });
    return button;
}
}  // namespace

// `bloc` stays the caller's: it is not deleted here. With a null one the switch starts off and
// follows nothing.
PopupMenuContent::PopupMenuContent(std::function<void(bool)> toggle, Action start, Action stop,
                                   Action open, Action quit, Action close, BlocTrayStart* bloc,
                                   QWidget* parent)
    : QWidget(parent),
      toggleStarted(std::move(toggle)),
      onStart(std::move(start)),
      onStop(std::move(stop)),
      onOpen(std::move(open)),
      onQuit(std::move(quit)),
      onClose(std::move(close)),
      _blocTrayStart(bloc) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(4);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(14, 0, 14, 0);
    auto* label = new SelectableText(displayText(TextId::AppName));
    label->setBold(true);
    row->addWidget(label, 1);
    _switch = new UISwitch(_blocTrayStart && _blocTrayStart->state(),
                           [this](bool value) { _onToggleStart(value); });
    _switch->setToolTip(displayText(TextId::SwitchToolTip));
    _switch->setAccessibleName(displayText(TextId::SwitchName));
    row->addWidget(_switch);
    layout->addLayout(row);
    // Brings the switch along when the state changes without a click, as when the main window
    // reports a start or stop.
    if (_blocTrayStart)
        _blocTrayStart->listen(_switch, [this](bool started) { _switch->setValue(started); });

    layout->addWidget(makeRule(&style::Colors::divider));
    _open = textButton(displayText(TextId::Open));
    layout->addWidget(_open);
    layout->addWidget(makeRule(&style::Colors::divider));
    _quit = textButton(displayText(TextId::Quit));
    layout->addWidget(_quit);
    // The action goes before the close: in PopupMenu this sends `open` before `menuClosed`. Quit
    // below keeps the same order.
    connect(_open, &QPushButton::clicked, this, [this] {
        if (onOpen) onOpen();
        if (onClose) onClose();
    });
    connect(_quit, &QPushButton::clicked, this, [this] {
        if (onQuit) onQuit();
        if (onClose) onClose();
    });
}

// The shared state is changed first, then the request goes out. Exactly one branch applies:
// turning on with an empty onStart does nothing and does not fall through to onStop.
void PopupMenuContent::_onToggleStart(bool value) {
    if (toggleStarted) toggleStarted(value);
    if (value) {
        if (onStart) onStart();
    } else if (onStop) {
        onStop();
    }
}
