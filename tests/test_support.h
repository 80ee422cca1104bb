#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "system/window_property.h"

namespace testing {

// Gives the test process a home of its own, so that the preferences store and the log never
// touch the real user's, and records what the stand-in engine is given.
// A text from outside as every reader is given it: between FIRST STRONG ISOLATE and POP
// DIRECTIONAL ISOLATE.
inline QString isolated(const QString& text) {
    return QChar(0x2068) + text + QChar(0x2069);
}

inline QTemporaryDir& isolatedHome() {
    static QTemporaryDir dir;
    return dir;
}

inline void isolateUserDirectories() {
    // Wine keeps QT_* variables from Windows programs: the platform comes under another name.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("VARNOTH_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", qgetenv("VARNOTH_QPA_PLATFORM"));
    }
    const QByteArray home = isolatedHome().path().toLocal8Bit();
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/.config");
    qputenv("XDG_DATA_HOME", home + "/.local/share");
    qputenv("XDG_RUNTIME_DIR", home + "/run");
    // The one-copy lock and the window channel: apart from the user's own copies.
    qputenv("VARNOTH_RUNTIME_DIR", home + "/run");
    QDir().mkpath(QString::fromLocal8Bit(home + "/run"));
    QFile::setPermissions(QString::fromLocal8Bit(home + "/run"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("VARNOTH_ENGINE_RECORD", home + "/engine-record.jsonl");
    if (!qEnvironmentVariableIsSet("VARNOTH_ENGINE_SCENARIO"))
        qputenv("VARNOTH_ENGINE_SCENARIO", "none");
}

// Reads a nested value by a dotted path ("body.details.errors").
inline QJsonValue field(const QJsonValue& value, const QString& path) {
    QJsonValue v = value;
    for (const QString& key : path.split(QLatin1Char('.'))) v = v.toObject().value(key);
    return v;
}

inline QString recordPath() {
    return QString::fromLocal8Bit(qgetenv("VARNOTH_ENGINE_RECORD"));
}

inline QList<QJsonObject> engineRecord() {
    QList<QJsonObject> entries;
    QFile file(recordPath());
    if (!file.open(QIODevice::ReadOnly)) return entries;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.isEmpty()) entries << QJsonDocument::fromJson(line).object();
    }
    return entries;
}

inline QList<QJsonObject> engineRecord(const QString& event) {
    QList<QJsonObject> matching;
    for (const QJsonObject& o : engineRecord()) {
        if (o.value(QLatin1String("event")).toString() == event) matching << o;
    }
    return matching;
}

inline void clearEngineRecord() {
    QFile::remove(recordPath());
}

// Whether the tests run under Wine, which lacks a few Windows features; the cases that need
// one of them are skipped there, naming it.
inline bool underWine() {
#ifdef Q_OS_WIN
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

inline QString logPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/log/log.txt");
}

inline QString logText() {
    QFile file(logPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

inline void clearLog() {
    QFile::remove(logPath());
}

inline void clearPreferences() {
    // The store: a file under the isolated home, or the registry on Windows.
    for (const QString& application :
         {QCoreApplication::applicationName(),
          QCoreApplication::applicationName() + QStringLiteral(" backup")}) {
        QSettings store(QCoreApplication::organizationName(), application);
        store.clear();
        store.sync();
    }
    QDir(isolatedHome().path() + QStringLiteral("/.config")).removeRecursively();
}

}  // namespace testing

// A test main that isolates the user's folders before the application object exists.
#define VARNOTH_TEST_MAIN(TestObject, AppType)        \
    int main(int argc, char** argv) {                 \
        testing::isolateUserDirectories();            \
        applyApplicationIdentity();                   \
        int result = 0;                               \
        {                                             \
            AppType app(argc, argv);                  \
            TestObject test;                          \
            QTEST_SET_MAIN_SOURCE_PATH                \
            result = QTest::qExec(&test, argc, argv); \
        }                                             \
        return result;                                \
    }
