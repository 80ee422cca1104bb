#pragma once

#include "screens_guard.h"

#include <optional>
#include <variant>

#include "blocs/bloc.h"
#include "models/client_list.h"
#include "models/service.h"

// Applies client-list events to the model and publishes the list in display order.
class BlocServices : public Bloc<ServiceListRef, ServicesEvent>, public ClientList {
    Q_OBJECT
public:
    explicit BlocServices(QObject* parent = nullptr);

    void post(ServicesEvent event) override { add(std::move(event)); }
    int waitingEvents() const override { return pendingEvents(); }
    bool handleWaitingNow() override { return settle(); }

    ServiceConfig& serviceConfig;
    // The most entries listed: an engine that reports programs without end (a name reported
    // again adds an entry) must not take all memory. Those beyond are not listed, and the log
    // says so once while the list is full.
    static constexpr qsizetype kMaxEntries = 20000;

signals:
    // An entry's client became established: told for each one, even when lists published
    // meanwhile are never read.
    void established(const ServicePtr& service);

protected:
    void onEvent(const ServicesEvent& event) override;

private:
    bool _full = false;
};
