#pragma once

#include "screens_guard.h"

#include <QLabel>

// The foot of a page: what is wrong right now and lasts until it is mended (for instance,
// an engine whose status cannot be read). Hidden while nothing is wrong.
class FailureLines : public QLabel {
    Q_OBJECT
public:
    explicit FailureLines(QWidget* parent = nullptr);

private:
    void refresh();
};
