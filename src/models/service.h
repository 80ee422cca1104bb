#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <set>
#include <utility>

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
    // UTF-16 code units, entries of one name in insertion order. Kept as entries change, so a
    // message costs a search, not a sort; a list changed from outside is sorted anew.
    ServiceListRef sort() const;
    // Appends an entry and places it in the display order.
    void append(const ServicePtr& service);
    void removeAll();
    ServiceListRef removeAt(qsizetype index);
    // The position of the last entry with this name (an engine may report a name twice);
    // -1 when there is none.
    qsizetype lastIndexOf(const std::optional<QString>& name) const;
    // That entry itself, found without a pass over the list; null when there is none.
    ServicePtr lastOf(const std::optional<QString>& name) const;
    ServiceListRef setService(qsizetype index, const std::optional<QString>& client,
                              std::optional<EventStatus> status);
    // Changes an entry of the list and moves it to its new place in the display order.
    void change(Service& entry, const std::optional<QString>& client,
                std::optional<EventStatus> status);

private:
    ServiceConfig() = default;
    static ServiceConfig* _config;

    // An entry's place in the display order: its group, then its name, then its turn.
    struct Placed {
        ServicePtr service;
        int group;
        quint64 turn;
    };
    using Key = std::pair<int, const QString*>;  // a group and a name
    struct Before {
        using is_transparent = void;
        bool operator()(const Placed& a, const Placed& b) const;
        bool operator()(const Placed& a, const Key& b) const;
        bool operator()(const Key& a, const Placed& b) const;
    };
    using Order = std::set<Placed, Before>;
    static int groupOf(EventStatus status);
    // The display order, made anew when `services` is not the list (or the size) it was kept for.
    void keepOrder() const;
    Order::const_iterator placeOf(const Service* service, int group, const QString& name) const;

    // A tree, so that an entry that moves costs a search, whatever the length of the list.
    mutable Order _order;
    mutable std::weak_ptr<ServiceList> _orderOf;
    mutable qsizetype _orderSize = -1;
    mutable quint64 _nextTurn = 0;
};
