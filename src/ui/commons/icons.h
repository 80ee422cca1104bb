#pragma once

#include "screens_guard.h"

#include <QColor>
#include <QIcon>
#include <QWidget>

#include "ui/commons/style.h"

// Our own vector icons, drawn from SVG in any colour and at any size, so that they look the
// same everywhere and stay sharp at any display scaling.
enum class IconKind {
    bulletedList,
    checklist,
    information,
    gear,
    computer,
    link,
    twoWayArrows,
    refresh,
    power
};

QIcon makeIcon(IconKind kind, const QColor& color);

// A widget that paints one icon to fill its (square) size, in one of the scheme's colours.
class IconView : public QWidget {
    Q_OBJECT
public:
    IconView(IconKind kind, style::Role color, int size, QWidget* parent = nullptr);
    void setColor(style::Role color);
    IconKind kind() const { return _kind; }
    QColor color() const { return style::color(_color); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IconKind _kind;
    style::Role _color;
};
