#include "platform/autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <optional>

namespace {

const QString kEntry = QStringLiteral("com.varnoth.Desktop.desktop");

QString userFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

// The system-wide entry an administrator may have put in place, as XDG_CONFIG_DIRS orders
// them; empty when there is none.
QString systemEntry() {
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty()) dirs = QStringLiteral("/etc/xdg");
    for (const QString& dir : dirs.split(u':', Qt::SkipEmptyParts)) {
        const QString path = dir + QStringLiteral("/autostart/") + kEntry;
        if (QFileInfo(path).isFile()) return path;
    }
    return QString();
}

// Whether an entry asks to be started: a desktop entry not hidden (the specification's way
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
Phrase writeEntry(const QByteArray& content) {
    const QString folder = userFolder();
    const QString path = folder + u'/' + kEntry;
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder)) return notWritten(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !file.commit())
        return notWritten(path);
    return {};
}

}  // namespace

namespace autostart {

State read() {
    if (const auto user = starts(userFolder() + u'/' + kEntry)) return {*user, false};
    const QString system = systemEntry();
    return {!system.isEmpty() && starts(system).value_or(false), false};
}

Phrase set(bool on) {
    const QString path = userFolder() + u'/' + kEntry;
    const QString system = systemEntry();
    if (on == (!system.isEmpty() && starts(system).value_or(false))) {
        // The administrator's entry, or none, says what is wanted: the user's own goes.
        if (QFileInfo::exists(path) && !QFile::remove(path)) {
            return Phrase::texts(QT_TRANSLATE_NOOP("Texts", "%1 cannot be removed"))
                .arg(Phrase::same(QDir::toNativeSeparators(path)));
        }
        return {};
    }
    if (!on) {
        // The user's entry of the same name stands in for the system's, and turns it off.
        return writeEntry(
            "[Desktop Entry]\nType=Application\nName=Varnoth Desktop\nExec=varnoth --hidden\n"
            "Hidden=true\n");
    }
    return writeEntry(QByteArrayLiteral("[Desktop Entry]\n"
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
