#pragma once

#include "screens_guard.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "blocs/screen_context.h"
#include "models/service.h"

class BlocServices;

// Tells a screen reader which clients came and went, whatever page or dialog is shown: it
// follows the client list itself, compares it with the last one at most once a frame, and
// announces from `window`'s window.
class ClientAnnouncer : public QObject {
    Q_OBJECT
public:
    static constexpr int kFrameMs = 16;
    // What is said of a text from outside in an announcement, in user-perceived characters.
    static constexpr int kSpokenTextLimit = 60;

    ClientAnnouncer(const ScreenContext& context, QWidget* window);

    // Compares at once (tests).
    void compareNow() { compare(); }

private:
    void onPublished();
    void compare();

    QPointer<QWidget> _window;
    QPointer<BlocServices> _blocServices;
    QTimer _timer;
    QElapsedTimer _sinceCompared;
    // What each entry was when last compared: whether a client was connected, which, and to
    // what.
    struct Heard {
        bool connected = false;
        QString client;
        QString name;
    };
    QHash<const Service*, Heard> _heard;
    bool _heardOnce = false;
};
