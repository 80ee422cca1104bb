/*
 * Shows the start at sign-in as a switch and keeps it in step with what the system stores. A flip
 * goes to turn, which writes the setting, records or clears a failure, and ends in refresh.
 * Because refresh reads the system again, the switch shows what was really kept, not what was
 * asked for. The same read on each show picks up changes made elsewhere.
 */
#include "ui/pages/settings/start_at_sign_in.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/autostart.h"
#include "services/log_editor.h"
#include "ui/commons/selectable_text.h"
#include "ui/commons/style.h"
#include "ui/commons/ui_switch.h"
#include "ui/display_texts.h"
#include "ui/failure_board.h"
#include "ui/pages/settings/section_title.h"

StartAtSignIn::StartAtSignIn(QWidget* parent) : QWidget(parent) {
    _switch = new UISwitch(autostart::read().on, [this](bool on) { turn(on); });
    _switch->setAccessibleName(displayText(TextId::StartAtSignIn));
    auto* title = new QWidget;
    auto* row = new QHBoxLayout(title);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new SectionTitle(IconKind::power, displayText(TextId::StartAtSignIn)), 1,
                   Qt::AlignVCenter);
    row->addWidget(_switch, 0, Qt::AlignVCenter);
    QVBoxLayout* layout = sectionColumn(this, title, 6);
    _explanation = new SelectableText(displayText(TextId::StartAtSignInForEveryone));
    _explanation->setColor(&style::Colors::secondaryText);
    // Hidden until refresh finds that the setting was made for everyone.
    _explanation->hide();
    layout->addWidget(_explanation);
    refresh();
}

void StartAtSignIn::refresh() {
    const autostart::State state = autostart::read();
    _switch->setValue(state.on);
    // Set by the installer for everyone: this user cannot take it back from here.
    _switch->setEnabled(!state.forEveryone);
    _explanation->setVisible(state.forEveryone);
    // The reason for the disabled switch is attached to the switch itself, since a screen reader
    // may not link it to the text below. It is emptied again when the user may change the setting.
    _switch->setAccessibleDescription(state.forEveryone ? _explanation->text() : QString());
}

void StartAtSignIn::showEvent(QShowEvent* event) {
    refresh();
    QWidget::showEvent(event);
}

void StartAtSignIn::turn(bool on) {
    const Phrase failed = autostart::set(on);
    FailureBoard& board = FailureBoard::instance();
    // An empty phrase means the change succeeded, so a failure left on the board by an earlier try
    // is taken off.
    if (failed.isEmpty()) {
        board.clear(FailureBoard::Kind::startAtSignIn);
    } else {
        // The two wordings go to different places: `shown` to the user on the board, `english` to
        // the log, escaped.
        board.set(FailureBoard::Kind::startAtSignIn,
                  displayText(TextId::StartAtSignInFailed).arg(failed.shown));
        LogEditor().saveLine(
            QStringLiteral("[settings] The start at sign-in could not be turned %1: %2")
                .arg(on ? QStringLiteral("on") : QStringLiteral("off"),
                     LogEditor::escaped(failed.english)));
    }
    // Needed after a failure too: if turning on failed and the system still says off, this puts
    // the flipped switch back to off.
    refresh();
}
