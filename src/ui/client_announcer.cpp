#include "ui/client_announcer.h"

#include "blocs/services_bloc.h"
#include "models/text_limit.h"
#include "ui/commons/accessibility.h"
#include "ui/display_texts.h"

namespace {

QString said(const QString& text) {
    return isolatedOutside(text, ClientAnnouncer::kSpokenTextLimit);
}

// A client the engine names "-" (or not at all) is one it does not know.
QString who(const QString& client) {
    return client.trimmed().isEmpty() || client == QLatin1String("-")
               ? displayText(TextId::SomeClient)
               : said(client);
}

}  // namespace

ClientAnnouncer::ClientAnnouncer(const ScreenContext& context, QWidget* window)
    : QObject(window), _window(window), _blocServices(context.blocServices()) {
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, &ClientAnnouncer::compare);
    // A publication is only noted; the list is read at most once a frame.
    if (_blocServices)
        connect(_blocServices, &BlocBase::published, this, &ClientAnnouncer::onPublished);
    compare();  // what is listed now is known, not told
}

void ClientAnnouncer::onPublished() {
    // Without a reader no list is read: what was heard is forgotten at once.
    if (!readerListens()) return compare();
    if (_timer.isActive()) return;
    const qint64 since = _sinceCompared.isValid() ? _sinceCompared.elapsed() : kFrameMs;
    _timer.start(static_cast<int>(qMax<qint64>(0, kFrameMs - since)));
}

void ClientAnnouncer::compare() {
    _sinceCompared.start();
    if (!readerListens() || !_blocServices) {
        _heard.clear();
        _heardOnce = false;  // nothing to compare with when a reader comes
        return;
    }
    const ServiceListRef list = _blocServices->state();
    QHash<const Service*, Heard> heard;
    heard.reserve(list->size());
    const auto tell = [this](TextId text, const QString& client, const QString& name,
                             Announcement kind) {
        announce(_window, displayText(text).arg(who(client), said(name)), kind);
    };
    for (const ServicePtr& service : std::as_const(*list)) {
        const Heard now{service->status == EventStatus::established, service->client,
                        service->name};
        const Heard before = _heard.take(service.get());
        if (_heardOnce && now.connected && (!before.connected || before.client != now.client)) {
            tell(TextId::ClientConnected, now.client, now.name, Announcement::clientConnected);
        } else if (_heardOnce && !now.connected && before.connected) {
            tell(TextId::ClientLeft, before.client, now.name, Announcement::clientLeft);
        }
        heard.insert(service.get(), now);
    }
    if (_heardOnce) {
        for (const Heard& gone : std::as_const(_heard)) {
            if (gone.connected)
                tell(TextId::ClientLeft, gone.client, gone.name, Announcement::clientLeft);
        }
    }
    _heard = std::move(heard);
    _heardOnce = true;
}
