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

private:
    QVBoxLayout* _column;
};
