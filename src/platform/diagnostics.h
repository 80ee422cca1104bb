#pragma once

#include <QLoggingCategory>

// Traces for developers, apart from the user's log file; off unless asked for, e.g.
//   QT_LOGGING_RULES="varnoth.*.debug=true" varnoth
Q_DECLARE_LOGGING_CATEGORY(lcWindowChannel)  // varnoth.windowchannel
Q_DECLARE_LOGGING_CATEGORY(lcAdmin)          // varnoth.admin: the engine's admin channel
Q_DECLARE_LOGGING_CATEGORY(lcTray)           // varnoth.tray
