#pragma once

#include "screens_guard.h"

#include <QLabel>
#include <QStringList>

// The foot of a page: what is wrong right now and lasts until it is mended (for instance,
// an engine whose status cannot be read). Hidden while nothing is wrong; while shown it is a
// Tab stop, so that what a hint points to ("see below") can be reached and read.
class FailureLines : public QLabel {
    Q_OBJECT
public:
    explicit FailureLines(QWidget* parent = nullptr);

    // One line per failure, cut to the width, with the whole text on demand (its tooltip; a
    // reader reads it whole): a page whose controls must stay in view.
    void setCompact(bool compact);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    bool _compact = false;
    QStringList _said;  // the failures a screen reader was told of
};
