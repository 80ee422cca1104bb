#pragma once

#include <QObject>
#include <optional>
#include <variant>

#include "models/service.h"

// What the engine's reports do to the client list.
struct AddService {
    QString name;
    QString client;
    QString state;
};
// Changes and removals name their service: the entry is looked up when the event is
// handled, so events may be queued behind others that add or remove entries.
struct SetService {
    std::optional<QString> name;
    std::optional<QString> client;
    std::optional<EventStatus> status;
};
struct RemoveService {
    std::optional<QString> name;
};
struct RemoveAllService {};
struct ResetService {};
struct RestoreService {};
using ServicesEvent = std::variant<AddService, SetService, RemoveService, RemoveAllService,
                                   ResetService, RestoreService>;

// Where those events go: the window's client list, which handles them in order, later.
class ClientList {
public:
    virtual ~ClientList() = default;
    virtual void post(ServicesEvent event) = 0;
    virtual int waitingEvents() const = 0;
    // Handles what waits now; false when it cannot (from inside one of its own handlers).
    virtual bool handleWaitingNow() = 0;
};

// The window's screen tree, as the engine bridge sees it.
class ScreenTree : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual ClientList* clientList() = 0;
};
