/*
 * Makes the one AutoUpdate on first use; its appInfo stays empty until init() copies in the
 * application's name and version.
 */
#include "system/auto_update.h"

#include <QCoreApplication>

AutoUpdate* AutoUpdate::_update = nullptr;

AutoUpdate& AutoUpdate::instance() {
    if (!_update) _update = new AutoUpdate();
    return *_update;
}

void AutoUpdate::init() {
    appInfo =
        PackageInfo{QCoreApplication::applicationName(), QCoreApplication::applicationVersion(),
                    QStringLiteral(VARNOTH_BUILD_NUMBER)};
}
