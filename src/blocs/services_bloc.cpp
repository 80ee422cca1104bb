#include "blocs/services_bloc.h"

#include "services/core.h"

namespace {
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
    std::visit(Overloaded{
                   [this](const AddService& e) {
                       serviceConfig.append(std::make_shared<Service>(
                           Service{e.name, QStringLiteral("-"),
                                   Core::convertStringToStatus(QStringLiteral("closed"))}));
                       publish(serviceConfig.sort());
                   },
                   [this](const SetService& e) {
                       const qsizetype index = serviceConfig.lastIndexOf(e.name);
                       if (index < 0) return;
                       serviceConfig.setService(index, e.client, e.status);
                       publish(serviceConfig.sort());
                   },
                   [this](const RemoveService& e) {
                       const qsizetype index = serviceConfig.lastIndexOf(e.name);
                       if (index < 0) return;
                       publish(serviceConfig.removeAt(index));
                   },
                   [this](const RemoveAllService&) {
                       serviceConfig.removeAll();
                       publish(serviceConfig.sort());
                   },
                   [this](const ResetService&) { publish(std::make_shared<ServiceList>()); },
                   [this](const RestoreService&) { publish(serviceConfig.sort()); },
               },
               event);
}
