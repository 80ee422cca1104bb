#pragma once

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QWidget>
#include <functional>

#include "ui/commons/accessibility.h"

namespace testing {

// What a screen reader would be told while it lives: the announcements (the notification a
// window shows, with its text, each time it shows, or the announcement event where the
// system's readers hear those) and where the list put the focus (the
// name of the entry). The tests' platform has no accessibility bridge, so it says that a
// reader listens; what is read is asked of the accessible interfaces themselves.
class ReaderSpy : public QObject {
public:
    ReaderSpy() {
        setReaderListensForTesting(true, [this](QAccessibleEvent* event) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            if (event->type() == QAccessible::Announcement) {
                const auto* said = static_cast<QAccessibleAnnouncementEvent*>(event);
                announced << said->message();
                announcedIn << said->object();
                if (said->politeness() != QAccessible::AnnouncementPoliteness::Polite)
                    announced << QStringLiteral("(not polite)");
                return;
            }
#endif
            if (event->type() != QAccessible::Focus) return;
            if (QAccessibleInterface* read = event->accessibleInterface())
                focused << read->text(QAccessible::Name);
        });
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~ReaderSpy() override {
        flushAnnouncements();
        QCoreApplication::instance()->removeEventFilter(this);
        setReaderListensForTesting(false);
    }

    QStringList announced;
    // The window each announcement was said in.
    QList<const QObject*> announcedIn;
    QStringList focused;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QAccessibleInterface* read = QAccessible::queryAccessibleInterface(watched);
            if (read && read->role() == QAccessible::Notification) {
                announced << read->text(QAccessible::Name);
                announcedIn << static_cast<QWidget*>(watched)->window();
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Hands every event of the application to `seen` while it lives.
class EventTap : public QObject {
public:
    explicit EventTap(std::function<void(QObject*, QEvent*)> seen) : _seen(std::move(seen)) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~EventTap() override { QCoreApplication::instance()->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        _seen(watched, event);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QObject*, QEvent*)> _seen;
};

}  // namespace testing
