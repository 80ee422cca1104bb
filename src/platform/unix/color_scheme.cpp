#include "platform/color_scheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QVariantList>
#include <QLoggingCategory>
#include <QTimer>
#include <memory>
#include <utility>
#include <vector>
#include <optional>

Q_LOGGING_CATEGORY(lcScheme, "varnoth.scheme")

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");

// The portal's value: 1 prefers dark, 2 light, 0 no preference (light). Read wraps it in one
// variant more than SettingChanged does.
std::optional<bool> darkFrom(QVariant value) {
    // Peels as many layers as there are: a Read reply holding variant(variant(1)) takes two turns,
    // a signal's variant(1) takes one, and both reach toUInt as 1 and give true. A value that is
    // no number gives nullopt, which take() ignores, so the last known scheme stays.
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    bool ok = false;
    const uint scheme = value.toUInt(&ok);
    if (!ok) return std::nullopt;
    return scheme == 1;
}

class PortalWatch : public ColorSchemeWatch {
    Q_OBJECT
public:
    PortalWatch() : _bus(QDBusConnection::sessionBus()) {
        // With no bus there is nothing to wait for: the scheme counts as known and light, and
        // whenKnown() runs its callback at once.
        if (!_bus.isConnected()) {
            _known = true;
            return;
        }
        // A slot taking the message: one taking QDBusVariant is refused here (Qt 6.4).
        _bus.connect(kPortal, kPath, kSettings, QStringLiteral("SettingChanged"), this,
                     SLOT(settingChanged(QDBusMessage)));
        // Asked without waiting: a portal that starts on demand may take seconds at sign-in,
        // and its answer is taken whenever it comes.
        QDBusMessage read =
            QDBusMessage::createMethodCall(kPortal, kPath, kSettings, QStringLiteral("Read"));
        read.setArguments({kAppearance, kColorScheme});
        auto* pending = new QDBusPendingCallWatcher(_bus.asyncCall(read), this);
        connect(
            pending, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* call) {
                call->deleteLater();
                const QDBusMessage reply = call->reply();
                if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
                    take(reply.arguments().first(), true);
                } else {
                    qCDebug(lcScheme).noquote()
                        << "no colour scheme from the portal:" << reply.errorName();
                }
                // Also after an error, or the callers of whenKnown() would wait out their whole
                // limit.
                settle();
            });
    }

    void whenKnown(int limitMs, std::function<void()> then) override {
        if (_known) {
            then();
            return;
        }
        // The flag is shared by the queued copy of once and the timer's, so then runs one time
        // whether the answer or the limit comes first.
        auto done = std::make_shared<bool>(false);
        auto once = [done, then = std::move(then)] {
            if (!std::exchange(*done, true)) then();
        };
        _waiting.push_back(once);
        QTimer::singleShot(limitMs, this, once);
    }

    bool dark() const override { return _dark; }

private slots:
    void settingChanged(const QDBusMessage& message) {
        const QVariantList arguments = message.arguments();
        if (arguments.size() == 3 && arguments[0].toString() == kAppearance &&
            arguments[1].toString() == kColorScheme)
            take(arguments[2], true);
    }

private:
    void take(const QVariant& value, bool tell) {
        const std::optional<bool> dark = darkFrom(value);
        // _dark starts as false, so a first answer of light emits nothing.
        if (!dark || *dark == _dark) return;
        _dark = *dark;
        qCDebug(lcScheme) << "colour scheme:" << (_dark ? "dark" : "light");
        if (tell) emit changed();
    }

    void settle() {
        // Set before the callbacks run, so one that calls whenKnown() again is served at once and
        // not queued after the list was taken.
        _known = true;
        const auto waiting = std::move(_waiting);
        _waiting.clear();
        for (const auto& then : waiting) then();
    }

    QDBusConnection _bus;
    bool _dark = false;
    bool _known = false;
    std::vector<std::function<void()>> _waiting;
};

}  // namespace

std::unique_ptr<ColorSchemeWatch> makeSystemColorSchemeWatch() {
    return std::make_unique<PortalWatch>();
}

#include "color_scheme.moc"

QString applicationStyleFor(bool, const QString&) {
    return QString();  // the desktop's style takes the palette
}

void tellToolkitScheme(bool) {}  // the palette of ours draws everything
