#pragma once

#include "screens_guard.h"

#include <QMap>
#include <QObject>
#include <QStringList>

// What is wrong now and lasts until it is mended, one line per kind, in the user's words.
// The foot of each page shows these lines; the tray tells the ones that come while the
// window is hidden.
class FailureBoard : public QObject {
    Q_OBJECT
public:
    enum class Kind {
        engineStart,
        engineLost,
        status,
        settingsNotSaved,
        storedValues,
        log,
        startAtSignIn
    };

    static FailureBoard& instance();

    QStringList lines() const { return _lines.values(); }
    QString line(Kind kind) const { return _lines.value(kind); }
    void set(Kind kind, const QString& text);
    void clear(Kind kind);

signals:
    void changed();

private:
    FailureBoard();
    QMap<Kind, QString> _lines;  // in the order of the kinds
};
