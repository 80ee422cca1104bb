#pragma once

#include "screens_guard.h"

#include <QColor>
#include <QString>

class QWidget;

// The colours and shared looks of the screens.
namespace style {

inline const QColor kAccent{0x38, 0xA3, 0xA3};
inline const QColor kSelectedPage{0x22, 0x22, 0x22};
inline const QColor kUnselectedPage{0x99, 0x99, 0x99};
inline const QColor kTopBar{0xE6, 0xE6, 0xE6};
inline const QColor kPageBackground{0xFD, 0xFD, 0xFD};
inline const QColor kDivider{0xDB, 0xDB, 0xDB};
inline const QColor kHint{0xAA, 0xAA, 0xAA};
inline const QColor kSwitchOffTrack{0xE6, 0xE6, 0xE6};
inline const QColor kSwitchOffTrackMarked{0xD2, 0xD2, 0xD2};  // on the top bar's colour
inline const QColor kSwitchOffThumb{0x9E, 0x9E, 0x9E};
// Where the keyboard focus is, on every kind of control.
inline const QColor kFocusFrame{0x22, 0x5F, 0x5F};

QString textField();
// The keyboard-focus frame along the inside of a widget's rectangle.
void drawFocusFrame(QWidget* widget, qreal radius);
// The font and palette every window of the program starts from; in high contrast the
// system's palette stays.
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
// A length made to hold text, grown with the system's text.
int scaled(int length);
QString elevatedButton();
// A style sheet of ours, or none in high contrast: the system's colours then draw the control.
QString sheet(const QString& ours);
// One of our colours, or in high contrast the widget's palette colour for that part.
QColor pick(const QColor& ours, const QWidget* widget, int paletteRole);

}  // namespace style
