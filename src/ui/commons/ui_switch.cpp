#include "ui/commons/ui_switch.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include "blocs/enabled_switch_bloc.h"
#include "ui/commons/accessibility.h"
#include "ui/commons/style.h"
#include "ui/display_texts.h"

UISwitch::UISwitch(bool value, std::function<void(bool)> onToggle, QWidget* parent)
    : QWidget(parent),
      _value(value),
      _onToggle(std::move(onToggle)),
      _blocEnabledSwitch(new BlocEnabledSwitch(this)) {
    // Before anything below asks for this switch's accessible interface, which is then kept.
    installAccessibility();
    _toggleEnabledSwitch = [this](bool enabled) {
        _blocEnabledSwitch->add(ToggleEnabledSwitch{enabled});
    };
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    _blocEnabledSwitch->listen(this, [this](bool enabled) {
        if (!enabled) _flipPending = false;
        update();
    });
}

void UISwitch::setValue(bool value) {
    if (_value == value) return;
    _value = value;
    update();
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    tellReader(&event);
    // The user hears their own flip as the switch's state; a change they did not ask for (the
    // engine stopped, another window turned it) is told whatever has the focus.
    const bool asked = _asked.isValid() && _asked.elapsed() < kAskedMs && _askedValue == value;
    _asked.invalidate();
    if (!asked) {
        announce(this, displayText(value ? TextId::SwitchOn : TextId::SwitchOff).arg(accessibleName()));
    }
}

void UISwitch::flip() {
    // Resting, or a flip whose rest has not begun yet (two clicks in one batch of input).
    if (!_blocEnabledSwitch->state() || _flipPending) return;
    _flipPending = true;
    _asked.start();
    _askedValue = !_value;
    if (_onToggle) _onToggle(!_value);
    _toggleEnabledSwitch(false);
    // Bound to the holder: a switch that is gone takes its pending re-enable with it.
    QTimer::singleShot(kRestMs, _blocEnabledSwitch, [this] { _toggleEnabledSwitch(true); });
}

void UISwitch::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) flip();
}

void UISwitch::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        flip();
        return;
    }
    QWidget::keyPressEvent(event);
}

void UISwitch::setOffTrackMarked(bool marked) {
    _offTrackMarked = marked;
    update();
}

void UISwitch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(2, 4, -2, -4);
    // In high contrast the system's colours: on is the highlight, off is outlined text colour
    // on the window's.
    const bool contrast = style::highContrast();
    const QPalette& colours = palette();
    const style::Colors& ours = style::colors();
    const QColor onTrack = contrast ? colours.color(QPalette::Highlight) : ours.accent;
    const QColor onThumb = contrast ? colours.color(QPalette::HighlightedText) : ours.onAccent;
    const QColor offThumb = contrast ? colours.color(QPalette::WindowText) : ours.switchOffThumb;
    const QColor offMark = contrast ? colours.color(QPalette::Window) : ours.surface;
    p.setPen(!_value && (_offTrackMarked || contrast) ? QPen(offThumb, 1) : QPen(Qt::NoPen));
    p.setBrush(_value            ? onTrack
               : contrast        ? colours.color(QPalette::Window)
               : _offTrackMarked ? ours.switchOffTrackMarked
                                 : ours.switchOffTrack);
    p.drawRoundedRect(track.adjusted(0.5, 0.5, -0.5, -0.5), track.height() / 2, track.height() / 2);

    const qreal d = height() - 4;
    // On is towards the end of the line: the right, or the left in a right-to-left window.
    const QRectF thumb(_value != isRightToLeft() ? width() - d - 2 : 2, 2, d, d);
    p.setBrush(_value ? onThumb : offThumb);
    p.setPen(QPen(contrast ? colours.color(QPalette::WindowText) : ours.outline, 1));
    p.drawEllipse(thumb);

    const QPointF c = thumb.center();
    const qreal s = d * 0.22;
    QPen mark(_value ? onTrack : offMark, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(mark);
    p.setBrush(Qt::NoBrush);
    if (_value) {
        QPainterPath check;
        check.moveTo(c.x() - s, c.y());
        check.lineTo(c.x() - s * 0.25, c.y() + s * 0.8);
        check.lineTo(c.x() + s * 1.1, c.y() - s * 0.8);
        p.drawPath(check);
    } else {
        p.drawLine(QPointF(c.x() - s, c.y() - s), QPointF(c.x() + s, c.y() + s));
        p.drawLine(QPointF(c.x() - s, c.y() + s), QPointF(c.x() + s, c.y() - s));
    }
    if (hasFocus()) {
        p.end();
        style::drawFocusFrame(this, height() / 2.0);  // the same frame as every control's
    }
}
