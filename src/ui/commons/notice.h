#pragma once

#include "screens_guard.h"

#include <QLabel>
#include <QPointer>

// A short message at the foot of a window that goes away by itself.
class Notice : public QLabel {
    Q_OBJECT
public:
    static constexpr int kDefaultMs = 3000;
    // Shows `text` over the foot of `host`'s window for `ms`; a newer notice replaces an older.
    static Notice* show(QWidget* host, const QString& text, int ms = kDefaultMs);
    // The notice showing in `host`'s window, if any.
    static Notice* current(QWidget* host);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Notice(QWidget* window);
    void place();
};
