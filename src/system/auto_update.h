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
    std::optional<QString> _url;
    std::optional<QString> _latestVersion;

    void init();
    bool isLatest() const { return true; }

private:
    AutoUpdate() = default;
    static AutoUpdate* _update;
};
