#pragma once

#include "screens_guard.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "models/service.h"
#include "ui/commons/accessibility.h"

class QScrollArea;
class Section;

// The client list's entries, one under the other. Every entry has its place and height, but
// only those in view have a widget (a few, reused as the list scrolls), so that thousands of
// entries cost what a screenful does. A height is worked out from the widths of the entry's
// texts while they fit on a line each, and laid out for real only when one wraps or the
// entry comes into view.
class ServiceListView : public QWidget, public AccessibleEntries {
    Q_OBJECT
public:
    // Room above the first entry.
    static constexpr int kTopMargin = 10;
    // Entries new to the view are measured for this long a turn; the others count as one
    // line each until measured in the next turns (those in view are laid out at once).
    static constexpr int kMeasureBudgetMs = 4;

    // Entries are placed for what `area` shows of the view; without an area, for all of it.
    explicit ServiceListView(QScrollArea* area = nullptr, QWidget* parent = nullptr);

    // Takes a snapshot: the publisher may go on changing the list object it handed over (the
    // model publishes its own list), and what is laid out, measured and read must not move
    // under the view before the next call.
    void setList(const ServiceListRef& list);
    const ServiceList& entries() const { return _list; }
    // Every entry's height is known (none counts as one line while waiting to be measured).
    bool measured() const { return !_measurePosted; }
    // The entries that have a widget, top to bottom.
    QList<Section*> sections() const;

    int entryCount() const override;
    QString entryText(int index) const override;
    QRect entryRect(int index) const override;
    const void* entryKey(int index) const override;
    int indexOfEntry(const void* key) const override;
    int currentEntry() const override;
    // The entry the keyboard is on: it stays on its service while the list changes, and
    // goes to the entry that takes its place when its service leaves.
    ServicePtr current() const { return _current; }
    void setCurrentEntry(int index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What is known of an entry's texts: their widths on one line, and the height laid out
    // for a width.
    struct Known {
        QString name;
        QString client;
        qreal nameAdvance = -1;  // not measured yet
        qreal clientAdvance = 0;
        bool oneLineEach = false;  // no line breaks of their own
        int laidOutWidth = -1;
        int laidOutHeight = 0;
    };
    void measureWidths();
    // -1: not measured yet, and not to be measured now.
    int heightOf(const Service& service, bool measure);
    void placeTops();
    void placeSections();
    QRect seen() const;
    void showCurrent();

    QPointer<QScrollArea> _area;
    QPointer<QWidget> _viewport;  // the area's, which shows part of this view
    ServiceList _list;  // implicitly shared: a copy costs nothing until the publisher changes it
    QList<int> _tops{kTopMargin};  // where each entry starts; the last is the end of the list
    QHash<const Service*, Known> _known;
    // For the width the entries were measured at: the room of each text and the height of an
    // entry whose texts fit.
    int _measuredWidth = -1;
    qreal _nameRoom = 0;
    qreal _clientRoom = 0;
    bool _statusFits = false;
    int _oneLineHeight = 0;
    Section* _ruler = nullptr;  // never shown: lays out entries that wrap
    QHash<const Service*, Section*> _placed;
    QList<Section*> _spare;
    bool _placing = false;
    bool _measurePosted = false;
    ServicePtr _current;
    bool _followCurrent = false;  // the keyboard moved last: the entry stays in view
    mutable QHash<const void*, int> _indexOf;  // made when first asked after a change
    mutable bool _indexStale = true;
};
