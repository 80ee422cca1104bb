#pragma once

#include "screens_guard.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

// The colours and shared looks of the screens.
namespace style {

// Every colour the program paints, for one scheme. Each text colour meets 4.5:1 against what
// it sits on, each control and focus frame 3:1.
struct Colors {
    QColor page;                 // the pages' background
    QColor surface;              // dialog, popup and fields
    QColor topBar;
    QColor ink;                  // our painted texts, their icons, the headings' rules
    QColor text;                 // the toolkit's texts: labels, fields, buttons
    QColor secondaryText;        // small print (the version line)
    QColor selectedPage;         // the shown page's button in the top bar
    QColor unselectedPage;
    QColor accent;               // filled controls: the switch on, the slider, the main button
    QColor onAccent;             // text and marks on the accent
    QColor accentHover;
    QColor accentPressed;
    QColor accentText;           // the accent as text or icon on the page
    QColor accentTint;           // the slider's empty groove
    QColor quietButton;          // the dialog's second button
    QColor onQuietButton;
    QColor divider;              // decoration between entries
    QColor hint;                 // placeholder text
    QColor fieldBorder;
    QColor shownFieldBorder;     // a box that shows, not edits (the PIN's digits)
    QColor switchOffTrack;
    QColor switchOffTrackMarked;  // on the top bar's colour
    QColor switchOffThumb;
    QColor outline;              // the edge of the dialog and the popup
    QColor focusFrame;           // where the keyboard focus is, on every kind of control
    QColor focusOnAccent;        // the same on a control filled with the accent
    QColor failure;
    QColor noticeBackground;
    QColor noticeText;
    QColor menuHover;
    QColor menuHoverText;
    QColor disabledButton;
    QColor disabledButtonText;
};
using Role = QColor Colors::*;

const Colors& lightColors();
const Colors& darkColors();
// The colours of the scheme in use.
const Colors& colors();
QColor color(Role role);

// Whether the dark scheme is in use.
bool dark();
// Takes the scheme: the application's palette, every followed look and every window are
// renewed and repainted.
void setDark(bool dark);
// Runs `apply` now and again after each change of scheme, for as long as `owner` lives.
void follow(QObject* owner, const std::function<void()>& apply);

QString textField();
// The keyboard-focus frame along the inside of a widget's rectangle.
void drawFocusFrame(QWidget* widget, qreal radius);
// ...along the inside of `rect`, in the widget's coordinates.
void drawFocusFrame(QWidget* widget, const QRect& rect, qreal radius);
// The font and palette every window of the program starts from, in the scheme the system's
// settings choose and following them (a change at once, a flood at most once in this time);
// in high contrast the system's palette stays.
constexpr int kRestyleGapMs = 16;
void applyApplicationLook();
// Whether the system's high-contrast mode is on: our painted controls then draw with the
// palette's colours instead of the program's own.
bool highContrast();
void setHighContrastForTesting(bool on);
// How much larger than usual the system draws its text (its large-text setting), at least 1:
// our texts and the few sizes made to hold text grow with it. Where the setting comes as a
// larger font resolution (Linux desktops) point sizes grow by themselves, and this stays 1.
qreal textScale();
void setTextScaleForTesting(qreal scale);
// Takes `name` as the style the system chose, and the look it makes in the present scheme.
void setSystemStyleForTesting(const QString& name);
// A length made to hold text, grown with the system's text.
int scaled(int length);
QString elevatedButton();
// A style sheet of ours, or none in high contrast: the system's colours then draw the control.
QString sheet(const QString& ours);
// One of our colours, or in high contrast the widget's palette colour for that part.
QColor pick(const QColor& ours, const QWidget* widget, int paletteRole);
// A colour as a style sheet writes it, its alpha kept.
QString css(const QColor& color);

}  // namespace style
