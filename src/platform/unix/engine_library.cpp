/*
 * Turns a library name into this system's file name: "engine.DLL" and "engine" both give
 * "libengine.so", or "libengine.dylib" on macOS.
 */
#include "platform/engine_library.h"

QString EngineLibrary::platformFileName(const QString& name) {
    QString base = name;
    if (base.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive)) base.chop(4);
#ifdef Q_OS_MACOS
    return QStringLiteral("lib") + base + QStringLiteral(".dylib");
#else
    return QStringLiteral("lib") + base + QStringLiteral(".so");
#endif
}
