#include "platform/autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <optional>

namespace {

// Ours, and the name the package gives the file it keeps for administrators (copied as it is
// to /etc/xdg/autostart/, it keeps that name): an entry overrides only one of its own name.
const QString kEntry = QStringLiteral("com.varnoth.Desktop.desktop");
const QStringList kNames{kEntry, QStringLiteral("com.varnoth.Desktop.autostart.desktop")};

QString userFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

// The system-wide entry of this name an administrator may have put in place, as
// XDG_CONFIG_DIRS orders them; empty when there is none.
QString systemEntry(const QString& name) {
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty()) dirs = QStringLiteral("/etc/xdg");
    for (const QString& dir : dirs.split(u':', Qt::SkipEmptyParts)) {
        const QString path = dir + QStringLiteral("/autostart/") + name;
        if (QFileInfo(path).isFile()) return path;
    }
    return QString();
}

// Whether an entry asks to be started: a desktop entry not hidden (XDG autostart's way
// to turn one off) nor disabled (GNOME's). Nothing when there is no readable file.
std::optional<bool> starts(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    // An entry is a few lines; anything larger is not ours to read through.
    const QList<QByteArray> lines = file.read(64 * 1024).split('\n');
    bool inEntry = false;
    bool on = true;
    for (QByteArray line : lines) {
        line = line.trimmed();
        if (line.startsWith('[')) {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntry) continue;
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        if ((key == "Hidden" && value == "true") ||
            (key == "X-GNOME-Autostart-enabled" && value == "false"))
            on = false;
    }
    return on;
}

// The program as the entry starts it: by its name where that finds this very program (the
// installed one, which may move on an upgrade), else by its whole path, quoted as desktop
// entries quote.
QString execLine() {
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    const QString found = QStandardPaths::findExecutable(QStringLiteral("varnoth"));
    QString program;
    if (!found.isEmpty() && QFileInfo(found).canonicalFilePath() == self) {
        program = QStringLiteral("varnoth");
    } else {
        QString quoted = self;
        quoted.replace(u'\\', QStringLiteral("\\\\"))
            .replace(u'"', QStringLiteral("\\\""))
            .replace(u'`', QStringLiteral("\\`"))
            .replace(u'$', QStringLiteral("\\$"));
        program = u'"' + quoted + u'"';
    }
    // A field code's sign is doubled to stand for itself.
    return program.replace(u'%', QStringLiteral("%%")) + QStringLiteral(" --hidden");
}

Phrase notWritten(const QString& path) {
    return Phrase::texts(QT_TRANSLATE_NOOP("Texts", "%1 cannot be written"))
        .arg(Phrase::same(QDir::toNativeSeparators(path)));
}

// Written whole or not at all, readable and writable by its user alone: what it starts runs
// as the user.
Phrase writeEntry(const QString& name, const QByteArray& content) {
    const QString folder = userFolder();
    const QString path = folder + u'/' + name;
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) return notWritten(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !file.commit())
        return notWritten(path);
    return {};
}

}  // namespace

namespace autostart {

namespace {
bool systemStarts(const QString& name) {
    const QString system = systemEntry(name);
    return !system.isEmpty() && starts(system).value_or(false);
}

Phrase removeUsers(const QString& name) {
    const QString path = userFolder() + u'/' + name;
    if (!QFileInfo::exists(path) || QFile::remove(path)) return {};
    return Phrase::texts(QT_TRANSLATE_NOOP("Texts", "%1 cannot be removed"))
        .arg(Phrase::same(QDir::toNativeSeparators(path)));
}
}  // namespace

State read() {
    // The user's entry of a name stands in for the system's of the same name.
    for (const QString& name : kNames) {
        const auto user = starts(userFolder() + u'/' + name);
        if (user ? *user : systemStarts(name)) return {true, false};
    }
    return {false, false};
}

Phrase set(bool on) {
    bool administrators = false;
    for (const QString& name : kNames) {
        if (!systemStarts(name)) {
            // Nothing of the system's to stand in for: only our own entry starts it.
            if (name != kEntry || !on) {
                if (Phrase failed = removeUsers(name); !failed.isEmpty()) return failed;
            }
            continue;
        }
        administrators = true;
        // On: the administrator's entry does it, the user's override goes. Off: the user's
        // entry of the same name stands in for it, and turns it off.
        const Phrase failed =
            on ? removeUsers(name)
               : writeEntry(name,
                            "[Desktop Entry]\nType=Application\nName=Varnoth Desktop\n"
                            "Exec=varnoth --hidden\nHidden=true\n");
        if (!failed.isEmpty()) return failed;
    }
    if (!on) return {};
    if (administrators) return removeUsers(kEntry);
    return writeEntry(kEntry,
                      QByteArrayLiteral("[Desktop Entry]\n"
                                        "Type=Application\n"
                                        "Name=Varnoth Desktop\n"
                                        "GenericName=Streaming Engine Controller\n"
                                        "Comment=Start the Varnoth streaming engine at sign-in, "
                                        "in the notification area\n"
                                        "Exec=") +
                          execLine().toUtf8() +
                          QByteArrayLiteral("\n"
                                            "Icon=com.varnoth.Desktop\n"
                                            "Terminal=false\n"
                                            "NoDisplay=true\n"
                                            "X-GNOME-Autostart-enabled=true\n"));
}

}  // namespace autostart
