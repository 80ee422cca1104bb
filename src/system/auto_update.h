#pragma once

#include "screens_guard.h"

#include <QString>
#include <optional>

struct PackageInfo {
    QString appName;
    QString version;
    QString buildNumber;
};

// Holder of the installed version. There is no update channel: isLatest() always says yes.
class AutoUpdate {
public:
    static AutoUpdate& instance();

    std::optional<PackageInfo> appInfo;

    void init();
    bool isLatest() const { return true; }

private:
    std::optional<QString> _url;
    std::optional<QString> _latestVersion;

    AutoUpdate() = default;
    static AutoUpdate* _update;
};
