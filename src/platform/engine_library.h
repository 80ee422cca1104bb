#pragma once

#include <QLibrary>
#include <QString>
#include <cstdint>

// Loads the engine library by its name and binds its two exports.
class EngineLibrary {
public:
    using StartUp = int32_t (*)(uint16_t, const char*);
    using ShutDown = void (*)();

    // The file name for this platform: the Windows name as it stands there, the Unix
    // shared-library form elsewhere ("varnoth-core.dll" → "libvarnoth-core.so").
    static QString platformFileName(const QString& name);

    // Searches the program's own folder first, then the platform's ordinary search. On failure
    // answers false and says why in `error`.
    bool load(const QString& name, QString* error);
    StartUp startUp() const { return _startUp; }
    ShutDown shutDown() const { return _shutDown; }

private:
    QLibrary _library;
    StartUp _startUp = nullptr;
    ShutDown _shutDown = nullptr;
};
