#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>

#include "models/phrase.h"

class PreferencesError : public std::runtime_error {
public:
    explicit PreferencesError(const Phrase& reason)
        : std::runtime_error(reason.english.toStdString()), reason(reason) {}
    Phrase reason;
};

// The user's settings (host name, PIN digits, maximum bit rate) on the platform's per-user
// store: the registry on Windows, the user's configuration folder elsewhere.
class UserPreferences {
public:
    static UserPreferences& instance();

    static inline const QString kHostNameKey = QStringLiteral("config.hostName");
    static inline const QString kPinNumberKey = QStringLiteral("config.pinNumber");
    static inline const QString kBitrateKey = QStringLiteral("config.bitrate");
    static inline const QString kFallbackPinKey = QStringLiteral("config.fallbackPin");

    const int pinLength = 6;
    bool firstInstalled = false;
    QString name;
    QStringList pinNumber;
    double bitrate = 0;
    QString prevName;
    QStringList prevPinNumber;
    double prevBitrate = 0;
    std::unique_ptr<QSettings> _pref;
    QString defaultName;

    // Loads the stored values, or makes and stores the defaults. A stored value that cannot
    // be read as its type is replaced by its default, after the store was copied aside; each
    // such value is told in `loadProblems`.
    void init();
    // Writes what changed; false when the store could not take it (see `saveError`).
    bool saveData();
    // Where the store is, for messages: its file, or its registry key.
    QString location() const;
    // Why the last write failed, in the user's language; empty when it did not.
    QString saveError;
    // What start-up could not read, one text per value, naming the store, the key and the
    // copy that keeps the original.
    QStringList loadProblems;

    // The bit rates the screen can show; a stored one outside is taken as the nearest.
    static constexpr double kMinBitrate = 10;
    static constexpr double kMaxBitrate = 200;
    // The PIN of the windowless start when none is given; never written by the program.
    std::optional<QString> fallbackPin() const;

    static bool isValidPin(const QStringList& digits);
    // The machine's host name; replaceable in tests.
    static QString (*hostName)();

private:
    UserPreferences() = default;
    static UserPreferences* _userPref;
};
