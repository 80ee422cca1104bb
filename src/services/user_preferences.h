#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <stdexcept>

class PreferencesError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
    // be read as its type throws PreferencesError.
    void init();
    void saveData();
    // The PIN of the windowless start when none is given; never written by the program.
    std::optional<QString> fallbackPin() const;

    static bool isValidPin(const QStringList& digits);
    // The machine's host name; replaceable in tests.
    static QString (*hostName)();

private:
    UserPreferences() = default;
    static UserPreferences* _userPref;
};
