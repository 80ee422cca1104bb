#pragma once

#include <QRect>
#include <QString>

class QWidget;

// Our own painted controls as screen readers see them, on Windows (UI Automation) and Linux
// (AT-SPI): each with a role, a name, its state, its value and its actions. Widgets of ours
// that need it tell what the toolkit cannot know through properties:
//   "accessibleSelected" (bool): a page button whose page is shown;
//   "accessibleValueText" (string): a slider's value as it is read ("120 Mbps");
//   "accessibleRole" ("list"): a widget that is also `AccessibleEntries`, read as a list
//   entry by entry, whether or not an entry has a widget (the change of an entry is told
//   only to a listening reader: thousands change in a burst).
// Installed once, before the first such widget is made; each of them calls it.
void installAccessibility();

// Tells a screen reader that `widget` now shows a message to announce (an alert): what went
// wrong, which the user must hear without looking for it.
void announce(QWidget* widget);

// For a widget whose base class asked for its accessible interface while it was being made
// (and so got the base class's): the next request makes the widget's own.
void renewAccessibleInterface(QWidget* widget);

// A list whose entries are read without a widget each (only those in view have one).
class AccessibleEntries {
public:
    virtual ~AccessibleEntries() = default;
    virtual int entryCount() const = 0;
    // What the entry is read as: one line with all it shows.
    virtual QString entryText(int index) const = 0;
    // In the list widget's coordinates.
    virtual QRect entryRect(int index) const = 0;
};

// Tells a listening screen reader what changed in such a list: the entries it has read and
// now read otherwise, and that the list changed its length. Nothing while none listens.
void entriesChanged(QWidget* list, int countBefore);
