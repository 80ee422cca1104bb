#include "services/user_preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QHostInfo>
#include <QVariant>
#include <cmath>
#include <cstdio>

#include "models/text_limit.h"
#include "platform/console.h"
#include "platform/private_store.h"
#include "services/log_editor.h"
#include "services/secure_random.h"

UserPreferences* UserPreferences::_userPref = nullptr;
QString (*UserPreferences::hostName)() = [] { return QHostInfo::localHostName(); };

UserPreferences& UserPreferences::instance() {
    if (!_userPref) _userPref = new UserPreferences();
    return *_userPref;
}

namespace {

Phrase typeError(const QString& key, const char* expected) {
    return Phrase::texts(QT_TRANSLATE_NOOP("Texts", "the stored preference \"%1\" is not %2"))
        .arg(Phrase::same(key), Phrase::texts(expected));
}

void logProblem(const Phrase& problem) {
    LogEditor().saveLine(QStringLiteral("[user_preferences] ") +
                         LogEditor::escaped(problem.english));
}

std::optional<QString> readText(QSettings& store, const QString& key) {
    const QVariant v = store.value(key);
    if (!v.isValid()) return std::nullopt;
    if (v.typeId() != QMetaType::QString) {
        throw PreferencesError(typeError(key, QT_TRANSLATE_NOOP("Texts", "a text")));
    }
    return v.toString();
}

std::optional<QStringList> readTextList(QSettings& store, const QString& key) {
    const QVariant v = store.value(key);
    if (!v.isValid()) return std::nullopt;
    // A one-item list comes back from text-based stores as a plain text.
    if (v.typeId() == QMetaType::QString) return QStringList{v.toString()};
    if (v.typeId() != QMetaType::QStringList) {
        throw PreferencesError(typeError(key, QT_TRANSLATE_NOOP("Texts", "a list of texts")));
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
    if (!ok) throw PreferencesError(typeError(key, QT_TRANSLATE_NOOP("Texts", "a number")));
    return d;
}

QString machineName() {
    QString machine = UserPreferences::hostName();
    if (machine.isEmpty())
        machine = QStringLiteral("Varnoth-") + QString::number(SecureRandom::below(3));
    // A long machine name is cut as the name field would cut it: the engine takes no more.
    return cutToUtf8Bytes(machine, kMaxNameBytes);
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
    loadProblems.clear();
    saveError.clear();
    QString storeFile;
    if (const Phrase problem = storeFileProblem(&storeFile); !problem.isEmpty()) {
        // Not even opened: reading it could wait for ever. The defaults stand in, and nothing
        // is saved until the file is mended.
        _pref.reset();
        const Phrase text =
            Phrase::texts(QT_TRANSLATE_NOOP(
                              "Texts", "%1 cannot be used: %2; every setting takes its default"))
                .arg(Phrase::same(QDir::toNativeSeparators(storeFile)), problem);
        loadProblems << text.shown;
        logProblem(text);
        writeMessage(stderr, text.shown);
        firstInstalled = false;
        name = defaultName = machineName();
        pinNumber = randomPin(pinLength);
        bitrate = 100.0;
        saveError = problem.shown;
        return;
    }
    _pref = std::make_unique<QSettings>();
    preparePrivateStore(*_pref);
    if (_pref->status() == QSettings::FormatError) {
        // What could be read is kept, the file as it was is copied aside, and the store is
        // made anew: a store keeps its first error, so every later save would say it failed.
        const QString copy = backupStore(*_pref);
        const Phrase text =
            Phrase::texts(QT_TRANSLATE_NOOP("Texts",
                                            "%1 was not in a form that can be read; what could be "
                                            "read is kept and the rest takes its defaults (%2)"))
                .arg(Phrase::same(location()),
                     copy.isEmpty()
                         ? Phrase::texts(QT_TRANSLATE_NOOP("Texts", "no copy of it could be made"))
                         : Phrase::texts(QT_TRANSLATE_NOOP("Texts", "the original is kept in %1"))
                               .arg(Phrase::same(copy)));
        loadProblems << text.shown;
        logProblem(text);
        writeMessage(stderr, text.shown);
        QMap<QString, QVariant> readable;
        for (const QString& key : _pref->allKeys()) readable.insert(key, _pref->value(key));
        const QString file = _pref->fileName();
        _pref.reset();
        QFile::remove(file);
        _pref = std::make_unique<QSettings>();
        for (auto it = readable.cbegin(); it != readable.cend(); ++it)
            _pref->setValue(it.key(), it.value());
    }
    // A value of the wrong type takes its default; the others are read as they are.
    QList<Phrase> unreadable;
    const auto read = [&](const QString& key, auto reader) {
        try {
            return reader(*_pref, key);
        } catch (const PreferencesError& e) {
            unreadable << e.reason;
            return decltype(reader(*_pref, key))();
        }
    };
    const auto storedName = read(kHostNameKey, readText);
    firstInstalled = !storedName.has_value() && !_pref->contains(kHostNameKey);
    defaultName = machineName();
    name = storedName.value_or(defaultName);
    // A PIN that is not six single digits (written by something else) cannot be used: it
    // is told and kept aside like any unreadable value, and a new one is drawn.
    const auto storedPin = read(kPinNumberKey, readTextList);
    if (storedPin && !isValidPin(*storedPin)) {
        unreadable << Phrase::texts(
                          QT_TRANSLATE_NOOP(
                              "Texts",
                              "the stored preference \"%1\" is not six digits from 0 to 9"))
                          .arg(Phrase::same(kPinNumberKey));
    }
    pinNumber = storedPin && isValidPin(*storedPin) ? *storedPin : randomPin(pinLength);
    bitrate = read(kBitrateKey, readNumber).value_or(100.0);
    // The engine gets what the screen shows: a rate the slider cannot show is taken as the
    // nearest one it can.
    const double rounded = std::round(bitrate);
    if (!std::isfinite(bitrate) || rounded < kMinBitrate || rounded > kMaxBitrate) {
        const double usable =
            std::isfinite(bitrate) && rounded > kMaxBitrate ? kMaxBitrate : kMinBitrate;
        LogEditor().saveLine(
            QStringLiteral("[user_preferences] The stored bit rate %1 is outside %2 to "
                           "%3 Mbps; %4 is used")
                .arg(bitrate)
                .arg(kMinBitrate)
                .arg(kMaxBitrate)
                .arg(usable));
        bitrate = usable;
    }
    if (!unreadable.isEmpty()) {
        // Nothing the user wrote is lost: the store as it was is kept beside it.
        const QString copy = backupStore(*_pref);
        for (const Phrase& problem : std::as_const(unreadable)) {
            const Phrase text =
                Phrase::texts(QT_TRANSLATE_NOOP("Texts", "%1: %2; its default is used (%3)"))
                    .arg(Phrase::same(location()), problem,
                         copy.isEmpty() ? Phrase::texts(QT_TRANSLATE_NOOP(
                                              "Texts", "no copy of the store could be made"))
                                        : Phrase::texts(QT_TRANSLATE_NOOP(
                                                            "Texts", "the original is kept in %1"))
                                              .arg(Phrase::same(copy)));
            loadProblems << text.shown;
            logProblem(text);
            writeMessage(stderr, text.shown);
        }
    }
    saveData();
}

QString UserPreferences::location() const {
    if (!_pref) {
        QString file;
        storeFileProblem(&file);
        return QDir::toNativeSeparators(file);
    }
    return QDir::toNativeSeparators(_pref->fileName());
}

bool UserPreferences::saveData() {
    // A store file that is no file is never opened; it may have been mended since.
    if (!_pref) {
        QString file;
        if (const Phrase problem = storeFileProblem(&file); !problem.isEmpty()) {
            saveError = problem.shown;
            return false;
        }
    }
    // A store keeps an error once it has met one: after a failure each save starts from a
    // fresh store, which reads what the file really holds.
    if (!_pref || !saveError.isEmpty()) {
        _pref = std::make_unique<QSettings>();
        preparePrivateStore(*_pref);
    }
    // Writes only what differs, so that a start with everything stored touches no file.
    bool changed = false;
    const auto write = [&](const QString& key, const QVariant& value, bool same) {
        if (same) return;
        _pref->setValue(key, value);
        changed = true;
    };
    write(kHostNameKey, name,
          _pref->value(kHostNameKey) == QVariant(name) &&
              _pref->value(kHostNameKey).typeId() == QMetaType::QString);
    write(kPinNumberKey, pinNumber,
          _pref->value(kPinNumberKey).toStringList() == pinNumber &&
              _pref->value(kPinNumberKey).typeId() == QMetaType::QStringList);
    write(kBitrateKey, bitrate,
          _pref->contains(kBitrateKey) && _pref->value(kBitrateKey).toDouble() == bitrate);
    if (!changed) {
        saveError.clear();
        return true;
    }
    _pref->sync();
    Phrase error;
    switch (_pref->status()) {
        case QSettings::NoError:
            saveError.clear();
            keepStorePrivate(*_pref);
            return true;
        case QSettings::AccessError:
            error = Phrase::texts(QT_TRANSLATE_NOOP("Texts", "it cannot be written"));
            break;
        case QSettings::FormatError:
            error =
                Phrase::texts(QT_TRANSLATE_NOOP("Texts", "it is not in a form that can be read"));
            break;
    }
    saveError = error.shown;
    LogEditor().saveLine(
        QStringLiteral("[user_preferences] The settings could not be saved to %1: %2")
            .arg(LogEditor::escaped(location()), error.english));
    return false;
}

std::optional<QString> UserPreferences::fallbackPin() const {
    if (!_pref) return std::nullopt;
    const QVariant v = _pref->value(kFallbackPinKey);
    if (!v.isValid()) return std::nullopt;
    return v.toString();
}
