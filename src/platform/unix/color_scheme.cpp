#include "platform/color_scheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QVariantList>
#include <QLoggingCategory>
#include <optional>

Q_LOGGING_CATEGORY(lcScheme, "varnoth.scheme")

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kSettings = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
// A portal that starts on demand answers within this at start-up; a later answer still counts.
constexpr int kFirstAnswerMs = 800;

// The portal's value: 1 prefers dark, 2 light, 0 no preference (light). Read wraps it in one
// variant more than SettingChanged does.
std::optional<bool> darkFrom(QVariant value) {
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
        if (!_bus.isConnected()) return;
        // A slot taking the message: one taking QDBusVariant is refused here (Qt 6.4).
        _bus.connect(kPortal, kPath, kSettings, QStringLiteral("SettingChanged"), this,
                     SLOT(settingChanged(QDBusMessage)));
        QDBusMessage read =
            QDBusMessage::createMethodCall(kPortal, kPath, kSettings, QStringLiteral("Read"));
        read.setArguments({kAppearance, kColorScheme});
        const QDBusMessage reply = _bus.call(read, QDBus::Block, kFirstAnswerMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            take(reply.arguments().first(), false);
        } else if (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply")) {
            // Slow to start: its answer is taken when it comes.
            auto* pending = new QDBusPendingCallWatcher(_bus.asyncCall(read), this);
            connect(pending, &QDBusPendingCallWatcher::finished, this,
                    [this](QDBusPendingCallWatcher* call) {
                        const QDBusMessage late = call->reply();
                        if (late.type() == QDBusMessage::ReplyMessage && !late.arguments().isEmpty())
                            take(late.arguments().first(), true);
                        call->deleteLater();
                    });
        } else {
            qCDebug(lcScheme).noquote() << "no colour scheme from the portal:" << reply.errorName();
        }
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
        if (!dark || *dark == _dark) return;
        _dark = *dark;
        qCDebug(lcScheme) << "colour scheme:" << (_dark ? "dark" : "light");
        if (tell) emit changed();
    }

    QDBusConnection _bus;
    bool _dark = false;
};

}  // namespace

std::unique_ptr<ColorSchemeWatch> makeSystemColorSchemeWatch() {
    return std::make_unique<PortalWatch>();
}

#include "color_scheme.moc"

QString applicationStyleFor(bool, const QString&) {
    return QString();  // the desktop's style takes the palette
}
