#pragma once

#include <QRect>
#include <QString>
#include <functional>

class QAccessibleEvent;
class QWidget;

// Our own painted controls as screen readers see them, on Windows (UI Automation) and Linux
// (AT-SPI): each with a role, a name, its state, its value and its actions. Widgets of ours
// that need it tell what the toolkit cannot know through properties:
//   "accessibleSelected" (bool): a page button whose page is shown;
//   "accessibleValueText" (string): a slider's value as it is read ("120 Mbps");
//   "accessibleRole" ("list"): a widget that is also `AccessibleEntries`, read as a list
//   entry by entry, whether or not an entry has a widget (the change of an entry is told
//   only to a listening reader: thousands change in a burst);
//   "accessibleDecoration" (bool): a rule or an icon that says nothing, left out of what is
//   read.
// Installed once, before the first such widget is made; each of them calls it.
void installAccessibility();

// Whether a screen reader (or another assistive client) listens: what only it needs is done
// only then. Tests, whose platform has no bridge (Qt drops every event there), say that one
// listens and see the events the list sends it.
bool readerListens();
void setReaderListensForTesting(bool listens, std::function<void(QAccessibleEvent*)> seen = {});

// Tells a listening reader what changed (every change our widgets tell goes this way, so
// that the tests' reader sees it too).
void tellReader(QAccessibleEvent* event);

// Tells a reader that a slider's "accessibleValueText" changed, where the toolkit does not.
void tellValueText(QWidget* slider);

// For a widget whose base class asked for its accessible interface while it was being made
// (and so got the base class's): the next request makes the widget's own.
void renewAccessibleInterface(QWidget* widget);

// What a screen reader is told whatever has the focus, said once without interrupting what
// the user does. Messages that come close together are said together, and a burst of client
// changes is summed up ("40 clients connected"), never read one by one. A failure is said
// before whatever came with it: what happened, then what it means.
enum class Announcement { message, clientConnected, clientLeft, failure };
void announce(QWidget* from, const QString& text, Announcement kind = Announcement::message);
// Says what is waiting at once (tests, and a window about to close).
void flushAnnouncements();

// A list whose entries are read without a widget each (only those in view have one).
class AccessibleEntries {
public:
    virtual ~AccessibleEntries() = default;
    virtual int entryCount() const = 0;
    // What the entry is read as: one line with all it shows.
    virtual QString entryText(int index) const = 0;
    // In the list widget's coordinates.
    virtual QRect entryRect(int index) const = 0;
    // What an entry is while the list changes around it (it keeps its reader's object, and
    // the focus, when it moves); -1 from `indexOfEntry` once it is gone.
    virtual const void* entryKey(int index) const = 0;
    virtual int indexOfEntry(const void* key) const = 0;
    // The entry the keyboard is on, -1 for none.
    virtual int currentEntry() const = 0;
};

// Tells a listening screen reader what changed in such a list: the entries it has read and
// now read otherwise, and that the list changed its length. Nothing while none listens.
void entriesChanged(QWidget* list, int countBefore);
// Tells it that the focus is on the list's current entry (when the list has the focus).
void entryFocused(QWidget* list);
