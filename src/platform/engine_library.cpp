/*
 * Chooses a path, loads the library and resolves its two exports, reporting the step that fails
 * through `error` unless that is null.
 */
#include "platform/engine_library.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

bool EngineLibrary::load(const QString& name, QString* error) {
    const QString fileName = platformFileName(name);
    // Where no such file exists here, the bare file name is loaded instead, which leaves the
    // search to the system's loader.
    const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
    // Windows looks beside the program first; do the same everywhere.
    _library.setFileName(QFileInfo::exists(besideProgram) ? besideProgram : fileName);
    // Set before load() so that it applies there: the library then stays in memory until the
    // process ends, and the resolved pointers stay valid.
    _library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!_library.load()) {
        if (error)
            *error = QCoreApplication::translate("Texts", "cannot load the engine library %1: %2")
                         .arg(fileName, _library.errorString());
        return false;
    }
    _startUp = reinterpret_cast<StartUp>(_library.resolve("VarnothStartUp"));
    _shutDown = reinterpret_cast<ShutDown>(_library.resolve("VarnothShutDown"));
    if (!_startUp || !_shutDown) {
        if (error) {
            *error =
                QCoreApplication::translate("Texts", "the engine library %1 lacks the export %2")
                    .arg(_library.fileName(), _startUp ? QStringLiteral("VarnothShutDown")
                                                       : QStringLiteral("VarnothStartUp"));
        }
        // One export without the other is dropped too, so a start is never offered without its
        // shutdown.
        _startUp = nullptr;
        _shutDown = nullptr;
        return false;
    }
    return true;
}
