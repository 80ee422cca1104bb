#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "models/event_status.h"

// One entry of the client list. Entries are shared between the model and every list that
// was published from it, and are changed in place.
struct Service {
    QString name;
    QString client;
    EventStatus status = EventStatus::closed;
};

using ServicePtr = std::shared_ptr<Service>;
using ServiceList = QList<ServicePtr>;
// A list is identified by its object: holders of an old list keep the old object.
using ServiceListRef = std::shared_ptr<ServiceList>;

// The client list in insertion order, changed by position.
class ServiceConfig {
public:
    static ServiceConfig& instance();

    ServiceListRef services = std::make_shared<ServiceList>();

    // The display order: established, then connecting, then the rest; each group by name in
    // UTF-16 code units.
    ServiceListRef sort() const;
    void removeAll();
    ServiceListRef removeAt(qsizetype index);
    // The position of the last entry with this name (an engine may report a name twice);
    // -1 when there is none.
    qsizetype lastIndexOf(const std::optional<QString>& name) const;
    ServiceListRef setService(qsizetype index, const std::optional<QString>& client,
                              std::optional<EventStatus> status);

private:
    ServiceConfig() = default;
    static ServiceConfig* _config;
};
