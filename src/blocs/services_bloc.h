#pragma once

#include <optional>
#include <variant>

#include "blocs/bloc.h"
#include "models/service.h"

struct AddService {
    QString name;
    QString client;
    QString state;
};
struct SetService {
    qsizetype index = -1;
    std::optional<QString> client;
    std::optional<EventStatus> status;
};
struct RemoveService {
    qsizetype index = -1;
};
struct RemoveAllService {};
struct ResetService {};
struct RestoreService {};
using ServicesEvent = std::variant<AddService, SetService, RemoveService, RemoveAllService,
                                   ResetService, RestoreService>;

// Applies client-list events to the model and publishes the list in display order.
class BlocServices : public Bloc<ServiceListRef, ServicesEvent> {
public:
    explicit BlocServices(QObject* parent = nullptr);

    ServiceConfig& serviceConfig;

protected:
    void onEvent(const ServicesEvent& event) override;

private:
    bool inRange(qsizetype index) const {
        return index >= 0 && index < serviceConfig.services->size();
    }
};
