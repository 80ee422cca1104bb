/*
 * Turns client-list events into changes of the shared ServiceConfig and publishes the resulting
 * list. Each event is dispatched by type to one handler, which changes the model first and
 * publishes afterwards. Most handlers publish a recipe for the sorted list, so a burst of messages
 * costs one sort at the next read.
 */
#include "blocs/services_bloc.h"

#include "services/core.h"

namespace {
// Joins the handlers' call operators into one object, so that std::visit picks the handler by the
// event's type; an event type that no handler accepts fails to compile.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;
}  // namespace

BlocServices::BlocServices(QObject* parent)
    : Bloc(ServiceConfig::instance().services, parent), serviceConfig(ServiceConfig::instance()) {}

void BlocServices::onEvent(const ServicesEvent& event) {
    // Each change publishes the display order, made only when read: the window reads once a
    // frame, however many messages came.
    const auto sorted = [this] { return serviceConfig.sort(); };
    std::visit(Overloaded{
                   [this, &sorted](const AddService& e) {
                       if (serviceConfig.services->size() >= kMaxEntries) {
                           // _full limits the log to one line: at 20000 entries the next add logs
                           // and later ones are silent, until an add succeeds again and clears the
                           // flag.
                           if (!std::exchange(_full, true))
                               Core::instance().logEditor.saveLine(
                                   QStringLiteral("[services] The engine reports more than %1 "
                                                  "shared programs; the rest are not listed")
                                       .arg(kMaxEntries));
                           return;
                       }
                       _full = false;
                       serviceConfig.append(std::make_shared<Service>(
                           Service{e.name, QStringLiteral("-"),
                                   Core::convertStringToStatus(QStringLiteral("closed"))}));
                       publishMade(sorted);
                   },
                   [this, &sorted](const SetService& e) {
                       const ServicePtr entry = serviceConfig.lastOf(e.name);
                       if (!entry) return;
                       // Read before change(), so that established is emitted on the transition
                       // only, not when an established entry is updated again.
                       const bool was = entry->status == EventStatus::established;
                       serviceConfig.change(*entry, e.client, e.status);
                       publishMade(sorted);
                       if (!was && entry->status == EventStatus::established)
                           emit established(entry);
                   },
                   [this](const RemoveService& e) {
                       const qsizetype index = serviceConfig.lastIndexOf(e.name);
                       if (index < 0) return;
                       // publish() compares with state(), so a list still waiting to be made is
                       // made here, after the removal.
                       publish(serviceConfig.removeAt(index));
                   },
                   [this, &sorted](const RemoveAllService&) {
                       serviceConfig.removeAll();
                       publishMade(sorted);
                   },
                   [this](const ResetService&) {
                       // Publishes an empty list but leaves the model alone, which is why
                       // RestoreService can bring the entries back by publishing the sorted model.
                       publishMade([] { return std::make_shared<ServiceList>(); });
                   },
                   [this, &sorted](const RestoreService&) { publishMade(sorted); },
               },
               event);
}
