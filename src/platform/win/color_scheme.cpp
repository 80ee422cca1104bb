#include "platform/color_scheme.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QWinEventNotifier>
#include <windows.h>

namespace {

const wchar_t* const kPersonalize =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";

// Windows tells a change of the apps' mode by writing this key: watched with a registry
// notification rather than a window message, so a program without a window follows too.
class RegistryWatch : public ColorSchemeWatch {
public:
    RegistryWatch() {
        _dark = readDark();
        if (RegOpenKeyExW(HKEY_CURRENT_USER, kPersonalize, 0, KEY_READ | KEY_NOTIFY, &_key) !=
            ERROR_SUCCESS) {
            _key = nullptr;
            return;
        }
        _event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
        if (!_event || !arm()) return;
        _notifier = new QWinEventNotifier(_event, this);
        connect(_notifier, &QWinEventNotifier::activated, this, [this] {
            arm();
            const bool dark = readDark();
            if (dark == _dark) return;
            _dark = dark;
            emit changed();
        });
    }
    ~RegistryWatch() override {
        delete _notifier;
        if (_key) RegCloseKey(_key);
        if (_event) CloseHandle(_event);
    }

    bool dark() const override { return _dark; }

private:
    bool arm() {
        return RegNotifyChangeKeyValue(_key, FALSE, REG_NOTIFY_CHANGE_LAST_SET, _event, TRUE) ==
               ERROR_SUCCESS;
    }

    // Absent (Windows before 1809) or unreadable: light, as those systems are.
    static bool readDark() {
        DWORD value = 1;
        DWORD size = sizeof(value);
        if (RegGetValueW(HKEY_CURRENT_USER, kPersonalize, L"AppsUseLightTheme", RRF_RT_REG_DWORD,
                         nullptr, &value, &size) != ERROR_SUCCESS)
            return false;
        return value == 0;
    }

    HKEY _key = nullptr;
    HANDLE _event = nullptr;
    QWinEventNotifier* _notifier = nullptr;
    bool _dark = false;
};

}  // namespace

std::unique_ptr<ColorSchemeWatch> makeSystemColorSchemeWatch() {
    return std::make_unique<RegistryWatch>();
}

QString applicationStyleFor(bool dark, const QString& systemStyle) {
    // windows11 draws with the palette in both schemes; windowsvista (Qt's pick before
    // Windows 11) draws scroll bars and tool buttons light whatever the palette says.
    if (dark && systemStyle.compare(QLatin1String("windowsvista"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("fusion");
    return systemStyle;
}

void tellToolkitScheme(bool dark) {
    QGuiApplication::styleHints()->setColorScheme(dark ? Qt::ColorScheme::Dark
                                                       : Qt::ColorScheme::Light);
}
