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

// Applies client-list events to the model and publishes the list in display order.
class BlocServices : public Bloc<ServiceListRef, ServicesEvent> {
public:
    explicit BlocServices(QObject* parent = nullptr);

    ServiceConfig& serviceConfig;

protected:
    void onEvent(const ServicesEvent& event) override;
};
