/*
 * Gathers lasting failures into one text per kind, from signals of the engine core and the log and
 * from what the preferences recorded at start-up. The handlers connected in the constructor word
 * each report and pass it to set(), and call clear() once the trouble is over. Both emit changed()
 * only when the stored lines differ, so a listener can simply read the lines back on each signal.
 */
#include "ui/failure_board.h"

#include "models/text_limit.h"
#include "services/core.h"
#include "services/log_editor.h"
#include "services/user_preferences.h"
#include "ui/display_texts.h"

FailureBoard& FailureBoard::instance() {
    // Never deleted, so it stays usable while other statics are destroyed; the first call makes
    // the connections.
    static FailureBoard* board = new FailureBoard;
    return *board;
}

FailureBoard::FailureBoard() {
    Core& core = Core::instance();
    connect(&core, &Core::startFailed, this, [this](int result) {
        set(Kind::engineStart, displayText(TextId::EngineNotStarted).arg(result));
    });
    // The engine runs inside the program: its channel's technical reason is the log's.
    connect(&core, &Core::engineLost, this,
            [this] { set(Kind::engineLost, displayText(TextId::EngineLost)); });
    // A stop clears nothing here: the reason for it stays on the board until the engine runs
    // again.
    connect(&core, &Core::runningChanged, this, [this](bool running) {
        if (!running) return;
        clear(Kind::engineStart);
        clear(Kind::engineLost);
    });
    connect(&core, &Core::monitoringProblemChanged, this, [this](const QString& problem) {
        if (problem.isEmpty()) {
            clear(Kind::status);
        } else {
            set(Kind::status, displayText(TextId::StatusUnreadable).arg(isolatedOutside(problem)));
        }
    });
    const auto logFailed = [this](const QString& text) {
        set(Kind::log, displayText(TextId::LogNotWritten).arg(text));
    };
    connect(&LogHealth::instance(), &LogHealth::failed, this, logFailed);
    connect(&LogHealth::instance(), &LogHealth::recovered, this, [this] { clear(Kind::log); });
    // A failure from before the connection was made sent no signal here, so it is fetched once.
    if (!LogHealth::instance().failure().isEmpty()) logFailed(LogHealth::instance().failure());
    // What start-up could not read or store is known before any window.
    const UserPreferences& prefs = UserPreferences::instance();
    if (!prefs.loadProblems.isEmpty()) {
        set(Kind::storedValues, displayText(TextId::StoredValuesUnreadable)
                                    .arg(prefs.loadProblems.join(QLatin1Char('\n'))));
    }
    if (!prefs.saveError.isEmpty()) {
        set(Kind::settingsNotSaved,
            displayText(TextId::SettingsNotStored).arg(prefs.location(), prefs.saveError));
    }
}

void FailureBoard::set(Kind kind, const QString& text) {
    // A kind without a line reads as an empty text, so setting an empty text adds no line.
    if (_lines.value(kind) == text) return;
    _lines.insert(kind, text);
    emit changed();
}

void FailureBoard::clear(Kind kind) {
    if (_lines.remove(kind)) emit changed();
}
