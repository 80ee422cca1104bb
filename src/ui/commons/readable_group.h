#pragma once

#include "screens_guard.h"

#include <QWidget>

// A group of texts the keyboard reaches only to hear them (the PIN, the empty list's hint):
// Tab stops on it, a frame shows that it has the focus, and a screen reader reads it as one
// read-only text, `reading()`.
class ReadableGroup : public QWidget {
public:
    explicit ReadableGroup(QWidget* parent = nullptr);
    QString reading() const;
    void setReading(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
