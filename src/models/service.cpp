#include "models/service.h"

#include <algorithm>

ServiceConfig* ServiceConfig::_config = nullptr;

ServiceConfig& ServiceConfig::instance() {
    if (!_config) _config = new ServiceConfig();
    return *_config;
}

ServiceListRef ServiceConfig::sort() const {
    ServiceList groups[3];
    for (const ServicePtr& s : *services) {
        const int group = s->status == EventStatus::established  ? 0
                          : s->status == EventStatus::connecting ? 1
                                                                 : 2;
        groups[group].append(s);
    }
    auto result = std::make_shared<ServiceList>();
    result->reserve(services->size());
    for (ServiceList& group : groups) {
        // QString's operator< compares UTF-16 code units, so capitals come first.
        std::stable_sort(group.begin(), group.end(), [](const ServicePtr& a, const ServicePtr& b) {
            return a->name < b->name;
        });
        result->append(group);
    }
    return result;
}

void ServiceConfig::removeAll() {
    services = std::make_shared<ServiceList>();
}

ServiceListRef ServiceConfig::removeAt(qsizetype index) {
    services->removeAt(index);
    return services;
}

ServiceListRef ServiceConfig::setService(qsizetype index, const std::optional<QString>& client,
                                         std::optional<EventStatus> status) {
    Service& entry = *(*services)[index];
    if (client) entry.client = *client;
    if (status) entry.status = *status;
    return services;
}

qsizetype ServiceConfig::lastIndexOf(const std::optional<QString>& name) const {
    if (!name) return -1;
    for (qsizetype i = services->size() - 1; i >= 0; --i) {
        if ((*services)[i]->name == *name) return i;
    }
    return -1;
}
