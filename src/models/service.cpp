#include "models/service.h"

#include <algorithm>

ServiceConfig* ServiceConfig::_config = nullptr;

ServiceConfig& ServiceConfig::instance() {
    if (!_config) _config = new ServiceConfig();
    return *_config;
}

int ServiceConfig::groupOf(EventStatus status) {
    return status == EventStatus::established ? 0 : status == EventStatus::connecting ? 1 : 2;
}

bool ServiceConfig::before(const Placed& a, const Placed& b) {
    if (a.group != b.group) return a.group < b.group;
    // QString's operator< compares UTF-16 code units, so capitals come first.
    const int names = QString::compare(a.service->name, b.service->name, Qt::CaseSensitive);
    if (names != 0) return names < 0;
    return a.turn < b.turn;
}

void ServiceConfig::keepOrder() const {
    if (_orderOf.lock() == services && _orderSize == services->size()) return;
    // Changed from outside: the turns follow the insertion order, as a stable sort would.
    _order.clear();
    _order.reserve(services->size());
    _nextTurn = 0;
    for (const ServicePtr& s : std::as_const(*services))
        _order.append(Placed{s, groupOf(s->status), _nextTurn++});
    std::sort(_order.begin(), _order.end(), before);
    _orderOf = services;
    _orderSize = services->size();
}

QList<ServiceConfig::Placed>::const_iterator ServiceConfig::firstOf(int group,
                                                                    const QString& name) const {
    return std::lower_bound(
        _order.cbegin(), _order.cend(), std::pair<int, const QString*>(group, &name),
        [](const Placed& p, const std::pair<int, const QString*>& key) {
            if (p.group != key.first) return p.group < key.first;
            return QString::compare(p.service->name, *key.second, Qt::CaseSensitive) < 0;
        });
}

qsizetype ServiceConfig::placeOf(const Service* service, int group, const QString& name) const {
    // The entries of this group and name are next to each other; the one wanted is among them.
    for (auto it = firstOf(group, name);
         it != _order.cend() && it->group == group && it->service->name == name; ++it) {
        if (it->service.get() == service) return it - _order.cbegin();
    }
    return -1;
}

ServiceListRef ServiceConfig::sort() const {
    keepOrder();
    auto result = std::make_shared<ServiceList>();
    result->reserve(_order.size());
    for (const Placed& p : std::as_const(_order)) result->append(p.service);
    return result;
}

void ServiceConfig::append(const ServicePtr& service) {
    keepOrder();
    services->append(service);
    const Placed placed{service, groupOf(service->status), _nextTurn++};
    _order.insert(std::upper_bound(_order.cbegin(), _order.cend(), placed, before), placed);
    _orderSize = services->size();
}

void ServiceConfig::removeAll() {
    services = std::make_shared<ServiceList>();
}

ServiceListRef ServiceConfig::removeAt(qsizetype index) {
    keepOrder();
    const ServicePtr gone = services->at(index);
    const qsizetype place = placeOf(gone.get(), groupOf(gone->status), gone->name);
    services->removeAt(index);
    if (place >= 0) {
        _order.removeAt(place);
        _orderSize = services->size();
    } else {
        _orderOf.reset();  // not where it should be: made anew at the next use
    }
    return services;
}

ServiceListRef ServiceConfig::setService(qsizetype index, const std::optional<QString>& client,
                                         std::optional<EventStatus> status) {
    keepOrder();
    Service& entry = *(*services)[index];
    if (client) entry.client = *client;
    if (status && groupOf(*status) != groupOf(entry.status)) {
        // Moves to its place in its new group, keeping its turn among entries of its name.
        const qsizetype place = placeOf(&entry, groupOf(entry.status), entry.name);
        entry.status = *status;
        if (place < 0) {
            _orderOf.reset();
            return services;
        }
        Placed moved = _order.takeAt(place);
        moved.group = groupOf(entry.status);
        _order.insert(std::upper_bound(_order.cbegin(), _order.cend(), moved, before), moved);
    } else if (status) {
        entry.status = *status;
    }
    return services;
}

qsizetype ServiceConfig::lastIndexOf(const std::optional<QString>& name) const {
    if (!name) return -1;
    keepOrder();
    // The entries of a name are found by search in each group; the last of them is the one
    // with the latest turn, and its position the one its pointer has.
    const Service* last = nullptr;
    quint64 lastTurn = 0;
    for (int group = 0; group < 3; ++group) {
        for (auto it = firstOf(group, *name);
             it != _order.cend() && it->group == group && it->service->name == *name; ++it) {
            if (!last || it->turn > lastTurn) {
                last = it->service.get();
                lastTurn = it->turn;
            }
        }
    }
    if (!last) return -1;
    for (qsizetype i = services->size() - 1; i >= 0; --i) {
        if ((*services)[i].get() == last) return i;
    }
    return -1;
}
