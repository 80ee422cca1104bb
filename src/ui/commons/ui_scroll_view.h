#pragma once

#include "screens_guard.h"

#include <QScrollArea>

class QVBoxLayout;

// A vertically scrolling column. It can be dragged (by touch) even when everything fits.
class UIScrollView : public QScrollArea {
    Q_OBJECT
public:
    explicit UIScrollView(QWidget* parent = nullptr);
    ~UIScrollView() override;
    QVBoxLayout* column() const { return _column; }
    void addChild(QWidget* child);

protected:
    // Focused from the keyboard (its arrow keys scroll), it shows so with a frame over its
    // edge.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QVBoxLayout* _column;
    QWidget* _focusFrame;
};
