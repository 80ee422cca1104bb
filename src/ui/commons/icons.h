#pragma once

#include "screens_guard.h"

#include <QColor>
#include <QIcon>
#include <QWidget>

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
    refresh
};

QIcon makeIcon(IconKind kind, const QColor& color);

// A widget that paints one icon to fill its (square) size.
class IconView : public QWidget {
    Q_OBJECT
public:
    IconView(IconKind kind, const QColor& color, int size, QWidget* parent = nullptr);
    void setColor(const QColor& color);
    IconKind kind() const { return _kind; }
    QColor color() const { return _color; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    IconKind _kind;
    QColor _color;
};
