#include "services/user_preferences.h"

#include <QHostInfo>
#include <QVariant>

#include "platform/private_store.h"
#include "services/secure_random.h"

UserPreferences* UserPreferences::_userPref = nullptr;
QString (*UserPreferences::hostName)() = [] { return QHostInfo::localHostName(); };

UserPreferences& UserPreferences::instance() {
    if (!_userPref) _userPref = new UserPreferences();
    return *_userPref;
}

namespace {

QString typeError(const QString& key, const char* expected) {
    return QStringLiteral("the stored preference \"%1\" is not %2")
        .arg(key, QLatin1String(expected));
}

std::optional<QString> readText(QSettings& store, const QString& key) {
    const QVariant v = store.value(key);
    if (!v.isValid()) return std::nullopt;
    if (v.typeId() != QMetaType::QString) {
        throw PreferencesError(typeError(key, "a text").toStdString());
    }
    return v.toString();
}

std::optional<QStringList> readTextList(QSettings& store, const QString& key) {
    const QVariant v = store.value(key);
    if (!v.isValid()) return std::nullopt;
    // A one-item list comes back from text-based stores as a plain text.
    if (v.typeId() == QMetaType::QString) return QStringList{v.toString()};
    if (v.typeId() != QMetaType::QStringList) {
        throw PreferencesError(typeError(key, "a list of texts").toStdString());
    }
    return v.toStringList();
}

std::optional<double> readNumber(QSettings& store, const QString& key) {
    const QVariant v = store.value(key);
    if (!v.isValid()) return std::nullopt;
    bool ok = false;
    double d = 0;
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            d = v.toDouble(&ok);
            break;
        case QMetaType::QString:  // text-based stores keep numbers as text
            d = v.toString().toDouble(&ok);
            break;
        default:
            break;
    }
    if (!ok) throw PreferencesError(typeError(key, "a number").toStdString());
    return d;
}

QStringList randomPin(int length) {
    QStringList digits;
    for (int i = 0; i < length; ++i) digits << QString::number(SecureRandom::below(10));
    return digits;
}

}  // namespace

bool UserPreferences::isValidPin(const QStringList& digits) {
    if (digits.size() != 6) return false;
    for (const QString& d : digits) {
        if (d.size() != 1 || d[0] < u'0' || d[0] > u'9') return false;
    }
    return true;
}

void UserPreferences::init() {
    _pref = std::make_unique<QSettings>();
    preparePrivateStore(*_pref);
    firstInstalled = !readText(*_pref, kHostNameKey).has_value();
    QString machine = hostName();
    if (machine.isEmpty())
        machine = QStringLiteral("Varnoth-") + QString::number(SecureRandom::below(3));
    defaultName = machine;
    name = readText(*_pref, kHostNameKey).value_or(defaultName);
    // A PIN that is not six single digits (written by something else) counts as absent, so
    // that nothing downstream meets a malformed PIN.
    const auto storedPin = readTextList(*_pref, kPinNumberKey);
    pinNumber = storedPin && isValidPin(*storedPin) ? *storedPin : randomPin(pinLength);
    bitrate = readNumber(*_pref, kBitrateKey).value_or(100.0);
    saveData();
}

void UserPreferences::saveData() {
    // Writes only what differs, so that a start with everything stored touches no file.
    bool changed = false;
    const auto write = [&](const QString& key, const QVariant& value, bool same) {
        if (same) return;
        _pref->setValue(key, value);
        changed = true;
    };
    write(kHostNameKey, name, _pref->value(kHostNameKey) == QVariant(name));
    write(kPinNumberKey, pinNumber,
          _pref->value(kPinNumberKey).toStringList() == pinNumber &&
              _pref->value(kPinNumberKey).typeId() == QMetaType::QStringList);
    write(kBitrateKey, bitrate,
          _pref->contains(kBitrateKey) && _pref->value(kBitrateKey).toDouble() == bitrate);
    if (!changed) return;
    _pref->sync();
    keepStorePrivate(*_pref);
}

std::optional<QString> UserPreferences::fallbackPin() const {
    if (!_pref) return std::nullopt;
    const QVariant v = _pref->value(kFallbackPinKey);
    if (!v.isValid()) return std::nullopt;
    return v.toString();
}
