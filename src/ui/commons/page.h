#pragma once

#include "screens_guard.h"

#include <QColor>
#include <QString>

#include "ui/commons/icons.h"

class QWidget;

// The background every page is drawn on.
void setPageBackground(QWidget* page);

// A page's fixed heading: an icon and a bold title over a rule in the text's colour, with an optional
// control at the right end.
QWidget* pageHeading(IconKind icon, const QString& title, QWidget* trailing = nullptr);

// A thin horizontal rule in one of the scheme's colours.
QWidget* makeRule(style::Role color, QWidget* parent = nullptr);
