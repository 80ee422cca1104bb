#pragma once

#include "screens_guard.h"

#include <QColor>
#include <QString>

#include "ui/commons/icons.h"

class QWidget;

// The background every page is drawn on.
void setPageBackground(QWidget* page);

// A page's fixed heading: an icon and a bold title over a black rule, with an optional
// control at the right end.
QWidget* pageHeading(IconKind icon, const QString& title, QWidget* trailing = nullptr);

// A thin horizontal rule.
QWidget* makeRule(const QColor& color, QWidget* parent = nullptr);
