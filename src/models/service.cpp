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

namespace {
// QString's compare works in UTF-16 code units, so capitals come first.
int compareNames(const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseSensitive);
}
}  // namespace

bool ServiceConfig::Before::operator()(const Placed& a, const Placed& b) const {
    if (a.group != b.group) return a.group < b.group;
    const int names = compareNames(a.service->name, b.service->name);
    if (names != 0) return names < 0;
    return a.turn < b.turn;
}

bool ServiceConfig::Before::operator()(const Placed& a, const Key& b) const {
    if (a.group != b.first) return a.group < b.first;
    return compareNames(a.service->name, *b.second) < 0;
}

bool ServiceConfig::Before::operator()(const Key& a, const Placed& b) const {
    if (a.first != b.group) return a.first < b.group;
    return compareNames(*a.second, b.service->name) < 0;
}

void ServiceConfig::keepOrder() const {
    if (_orderOf.lock() == services && _orderSize == services->size()) return;
    // Changed from outside: the turns follow the insertion order, as a stable sort would.
    _order.clear();
    _nextTurn = 0;
    for (const ServicePtr& s : std::as_const(*services))
        _order.insert(Placed{s, groupOf(s->status), _nextTurn++});
    _orderOf = services;
    _orderSize = services->size();
}

ServiceConfig::Order::const_iterator ServiceConfig::placeOf(const Service* service, int group,
                                                            const QString& name) const {
    // The entries of this group and name are next to each other; the one wanted is among them.
    const auto [first, end] = _order.equal_range(Key(group, &name));
    for (auto it = first; it != end; ++it) {
        if (it->service.get() == service) return it;
    }
    return _order.cend();
}

ServiceListRef ServiceConfig::sort() const {
    keepOrder();
    auto result = std::make_shared<ServiceList>();
    result->reserve(qsizetype(_order.size()));
    for (const Placed& p : std::as_const(_order)) result->append(p.service);
    return result;
}

void ServiceConfig::append(const ServicePtr& service) {
    keepOrder();
    services->append(service);
    _order.insert(Placed{service, groupOf(service->status), _nextTurn++});
    _orderSize = services->size();
}

void ServiceConfig::removeAll() {
    services = std::make_shared<ServiceList>();
}

ServiceListRef ServiceConfig::removeAt(qsizetype index) {
    keepOrder();
    const ServicePtr gone = services->at(index);
    const auto place = placeOf(gone.get(), groupOf(gone->status), gone->name);
    services->removeAt(index);
    if (place != _order.cend()) {
        _order.erase(place);
        _orderSize = services->size();
    } else {
        _orderOf.reset();  // not where it should be: made anew at the next use
    }
    return services;
}

ServiceListRef ServiceConfig::setService(qsizetype index, const std::optional<QString>& client,
                                         std::optional<EventStatus> status) {
    change(*(*services)[index], client, status);
    return services;
}

void ServiceConfig::change(Service& entry, const std::optional<QString>& client,
                           std::optional<EventStatus> status) {
    keepOrder();
    if (client) entry.client = *client;
    if (status && groupOf(*status) != groupOf(entry.status)) {
        // Moves to its place in its new group, keeping its turn among entries of its name.
        const auto place = placeOf(&entry, groupOf(entry.status), entry.name);
        entry.status = *status;
        if (place == _order.cend()) {
            _orderOf.reset();
            return;
        }
        auto moved = _order.extract(place);
        moved.value().group = groupOf(entry.status);
        _order.insert(std::move(moved));
    } else if (status) {
        entry.status = *status;
    }
}

ServicePtr ServiceConfig::lastOf(const std::optional<QString>& name) const {
    if (!name) return nullptr;
    keepOrder();
    // The entries of a name are found by search in each group; the last of them is the one
    // with the latest turn.
    const Placed* last = nullptr;
    for (int group = 0; group < 3; ++group) {
        const auto [first, end] = _order.equal_range(Key(group, &*name));
        for (auto it = first; it != end; ++it) {
            if (!last || it->turn > last->turn) last = &*it;
        }
    }
    return last ? last->service : nullptr;
}

qsizetype ServiceConfig::lastIndexOf(const std::optional<QString>& name) const {
    const ServicePtr last = lastOf(name);
    if (!last) return -1;
    for (qsizetype i = services->size() - 1; i >= 0; --i) {
        if ((*services)[i] == last) return i;
    }
    return -1;
}
