#include "system/window_property.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <algorithm>
#include <cstdio>
#include <string>
#include <stdexcept>

#include "platform/color_scheme.h"
#include "platform/console.h"
#include "platform/process_table.h"
#include "platform/tray_facility.h"
#include "platform/window_manager.h"
#include "system/system_tray.h"
#include "platform/termination.h"
#include "services/core.h"
#include "services/log_editor.h"
#include "services/user_preferences.h"
#include "system/auto_update.h"

namespace {
void fail(const QString& message, int code = 1) {
    writeMessage(stderr, message);
    QCoreApplication::exit(code);
}
bool isSixDigits(const QString& pin) {
    if (pin.size() != 6) return false;
    return std::all_of(pin.begin(), pin.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// An argument as the user typed it, fit for one line of a console: controls shown as "?",
// and no longer than a line.
QString shownArgument(const QString& argument) {
    constexpr qsizetype kLongest = 60;
    QString shown;
    for (const QChar c : argument.left(kLongest)) shown += c.isPrint() ? c : QChar(u'?');
    if (argument.size() > kLongest) shown += QStringLiteral("...");
    return shown;
}
}  // namespace

void applyApplicationIdentity() {
    QCoreApplication::setOrganizationName(QStringLiteral("Varnoth"));
    QCoreApplication::setApplicationName(QStringLiteral("Varnoth Desktop"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VARNOTH_VERSION));
}

bool isHelpRequest(const QStringList& arguments) {
    if (arguments.contains(QLatin1String("-s")) || arguments.contains(QLatin1String("-c")))
        return false;
    const QString first = arguments.value(0);
    return first == QLatin1String("--help") || first == QLatin1String("-h") ||
           first == QLatin1String("/?");
}

void printUsage() {
    // The command names and options stay as typed; the explanations are translated.
    writeText(stdout, QCoreApplication::translate(
                          "Cli",
                          "Usage:\n"
                          "  varnoth            the window: starts the engine, stays in the "
                          "notification area\n"
                          "  varnoth --hidden   the same with the window closed while the "
                          "notification area\n"
                          "                     shows the icon (for a start at sign-in)\n"
                          "  varnoth -s PIN     starts the engine without a window, with this "
                          "pairing PIN\n"
                          "                     (six digits from 0 to 9)\n"
                          "  varnoth -s -       the same, the PIN read from standard input (use "
                          "this where\n"
                          "                     others share the machine: a command line is "
                          "theirs to read)\n"
                          "  varnoth -s         the same, with the setting config.fallbackPin or "
                          "the stored PIN\n"
                          "  varnoth -c         ends every running copy of the program of this "
                          "user\n"
                          "  varnoth --version  prints the version\n"
                          "  varnoth --help     prints this (also -h, /?)\n",
                          "--help: keep the command column and its width; align the "
                          "explanations"));
}

PopupArguments parsePopupArguments(const QStringList& arguments) {
    if (arguments.size() < 3) {
        throw std::invalid_argument("multi_window needs a window id and an argument map");
    }
    bool ok = false;
    PopupArguments result;
    result.windowId = arguments[1].toInt(&ok);
    if (!ok) throw std::invalid_argument("the window id is not an integer");
    if (arguments[2].isEmpty()) return result;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(arguments[2].toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        throw std::invalid_argument("the argument map is not a JSON object");
    }
    result.args = doc.object();
    return result;
}

int WindowsProperty::_checkOneInstance() {
    // Decided by a lock that one process alone can hold: two starts at the same moment get
    // one window, and a copy that died holds nothing.
    if (_lock.tryTake(InstanceLock::Kind::window)) return 0;
    if (!_lock.error().isEmpty()) throw std::runtime_error(_lock.error().toStdString());
    return -1;
}

QString WindowsProperty::refusal(const InstanceLock::Owner& owner, InstanceLock::Kind wanted) {
    const QString process = owner.pid > 0
                                ? QCoreApplication::translate("Cli", " (process %1)").arg(owner.pid)
                                : QString();
    if (owner.kind == InstanceLock::Kind::engine) {
        return QCoreApplication::translate(
                   "Cli",
                   "another copy of the program runs the engine without a window "
                   "(started with -s)%1; end it with \"varnoth -c\" first")
            .arg(process);
    }
    return wanted == InstanceLock::Kind::window
               ? QCoreApplication::translate(
                     "Cli",
                     "another copy of the program is running%1; its window comes "
                     "forward")
                     .arg(process)
               : QCoreApplication::translate(
                     "Cli",
                     "the program runs already with its window%1, which runs the "
                     "engine; quit it, or end it with \"varnoth -c\", first")
                     .arg(process);
}

int WindowsProperty::init(bool hidden) {
    if (const int code = _checkOneInstance(); code != 0) return code;
    WindowManager& window = WindowManager::instance();
    window.ensureInitialized();
    window.setMaximizable(false);
    window.setSize(430, 530);
    // Without an icon to open it from, a hidden window would leave the user no way in: shown
    // once the panel has answered that there is none (it is not waited for).
    if (!hidden) {
        // In the scheme the desktop chose from its first frame: a portal slow to start at
        // sign-in has answered in 2 s where it was measured; one that never answers delays
        // the window by this much once, and the loop runs all the while.
        ColorSchemeWatch::instance().whenKnown(kSchemeWaitMs,
                                               [] { WindowManager::instance().show(); });
    } else {
        TrayFacility::instance().whenKnown([] {
            if (!TrayFacility::instance().isAvailable()) WindowManager::instance().show();
        });
    }
    _core.init();
    _userPref.init();
    SystemTray::instance().init();
    _update.init();
    return 0;
}

WindowsProperty::WindowsProperty()
    : _userPref(UserPreferences::instance()),
      _core(Core::instance()),
      _update(AutoUpdate::instance()) {}

void WindowsProperty::parseArguments(const QStringList& arguments) {
    // Ending the copies needs neither the settings nor the engine: it must work when either
    // is broken, which may be why the user ends them.
    const bool onlyEnding =
        arguments.contains(QStringLiteral("-c")) && !arguments.contains(QStringLiteral("-s"));
    try {
        if (!onlyEnding) {
            _userPref.init();
            _core.init();
        }
    } catch (const std::exception& e) {
        fail(QString::fromUtf8(e.what()));
        return;
    }
    if (arguments.contains(QStringLiteral("-s"))) {
        // Two engines at once is never what the user meant.
        if (!_lock.tryTake(InstanceLock::Kind::engine)) {
            fail(_lock.error().isEmpty() ? refusal(*_lock.owner(), InstanceLock::Kind::engine)
                                         : _lock.error(),
                 _lock.error().isEmpty() ? -1 : 1);
            return;
        }
        QObject::connect(&_core, &Core::startFailed, qApp, [](int result) {
            fail(QCoreApplication::translate("Cli", "the engine did not start (code %1)")
                     .arg(result),
                 2);
        });
        QObject::connect(
            &_core, &Core::channelOpened, qApp,
            [] {
                writeText(stdout,
                          QCoreApplication::translate("Cli", "varnoth: the engine is running\n"));
            },
            Qt::SingleShotConnection);
        onTerminationRequest(qApp, [this] {
            _core.shutdown();
            writeText(stdout, QCoreApplication::translate(
                                  "Cli", "varnoth: asked to end; the engine is shut down\n"));
            QCoreApplication::exit(0);
        });
        // The PIN is always the second argument ("-": a line of standard input, so that it
        // never stands on a command line); without one, the configured fallback, and
        // without that, the stored digits.
        std::optional<QString> pin;
        if (arguments.size() >= 2) {
            pin = arguments[1] == QLatin1String("-")
                      ? readSecretLine(QCoreApplication::translate(
                            "Cli", "Pairing PIN (six digits, not shown): "))
                      : arguments[1];
            // A shorter code falls within the tries that pairing allows. Not repeated here: it
            // may be the PIN with a typing mistake.
            if (!pin->isEmpty() && !isSixDigits(*pin)) {
                fail(QCoreApplication::translate(
                         "Cli", "the pairing PIN after -s must be six digits from 0 to 9"),
                     2);
                return;
            }
        } else if ((pin = _userPref.fallbackPin())) {
            // A short code from the settings would fall within the tries that pairing allows.
            if (!pin->isEmpty() && !isSixDigits(*pin)) {
                fail(QCoreApplication::translate(
                         "Cli", "the setting \"%1\" in %2 is not six digits from 0 to 9")
                         .arg(UserPreferences::kFallbackPinKey, _userPref.location()),
                     2);
                return;
            }
        }
        // An empty code would let any client pair without one.
        if (pin && pin->isEmpty()) {
            fail(QCoreApplication::translate(
                     "Cli",
                     "the pairing PIN is empty; give six digits after -s, or \"-s -\" "
                     "and the digits on standard input"),
                 2);
            return;
        }
        QObject::connect(&_core, &Core::channelFailed, qApp, [](const QString& reason) {
            writeText(stderr, QCoreApplication::translate(
                                  "Cli", "varnoth: the engine's status cannot be read: %1\n")
                                  .arg(reason));
        });
        _core.startup(ScreenContext(), pin);
        return;
    }
    if (arguments.contains(QStringLiteral("-c"))) {
        int ended = 0;
        try {
            ended = ProcessTable::endOtherCopies();
        } catch (const ProcessTableError& e) {
            fail(QString::fromUtf8(e.what()));
            return;
        }
        writeText(stdout, ended == 1 ? QCoreApplication::translate(
                                           "Cli", "varnoth: ended 1 copy of the program\n")
                                     : QCoreApplication::translate(
                                           "Cli", "varnoth: ended %1 copies of the program\n")
                                           .arg(ended));
        LogEditor().saveLine(QStringLiteral("[window_property] Ended %1 other cop%2 of the program")
                                 .arg(ended)
                                 .arg(ended == 1 ? QStringLiteral("y") : QStringLiteral("ies")));
        QCoreApplication::exit(0);
        return;
    }
    if (arguments.contains(QStringLiteral("--version"))) {
        writeText(stdout,
                  QStringLiteral("Varnoth Desktop %1\n").arg(QStringLiteral(VARNOTH_VERSION)));
    } else {
        // The exit code stays 0 (callers may rely on it), but nothing passes unsaid.
        writeText(stderr, QCoreApplication::translate(
                              "Cli", "varnoth: unknown argument \"%1\"; see \"varnoth --help\"\n")
                              .arg(shownArgument(arguments.first())));
    }
    QCoreApplication::exit(0);
}
