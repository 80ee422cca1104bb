#include "ui/pages/monitoring/service_list_view.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "ui/commons/style.h"
#include "ui/commons/util.h"
#include "ui/commons/selectable_text.h"
#include "ui/pages/monitoring/section.h"

namespace {

// A text that breaks lines of its own is laid out to learn its height.
bool breaksLines(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

}  // namespace

ServiceListView::ServiceListView(QScrollArea* area, QWidget* parent)
    : QWidget(parent), _area(area), _viewport(area ? area->viewport() : nullptr) {
    installAccessibility();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    if (area) {
        connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &ServiceListView::placeSections);
        // The list grows or its entries are measured after the keyboard moved: the entry it
        // is on is shown again once the area knows the new height.
        connect(area->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
            if (_followCurrent && hasFocus()) showCurrent();
        });
        // Scrolled by hand, the view stays where the user put it.
        connect(area->verticalScrollBar(), &QScrollBar::sliderPressed, this,
                [this] { _followCurrent = false; });
        _viewport->installEventFilter(this);
    }
}

void ServiceListView::setList(const ServiceListRef& list) {
    const int before = entryCount();
    const int currentBefore = currentEntry();
    _list = list ? *list : ServiceList();
    _indexStale = true;
    // Heights of entries long gone are dropped now and then; those still listed are found
    // again from their texts.
    if (_known.size() > 2 * _list.size() + 256) _known.clear();
    placeTops();
    placeSections();
    bool moved = false;
    if (_current && currentEntry() < 0) {
        // Its service left: the entry now in its place takes the keyboard.
        _current = _list.isEmpty() ? nullptr : _list.at(qBound(0, currentBefore, entryCount() - 1));
        moved = true;
    }
    entriesChanged(this, before);
    if (moved || currentEntry() != currentBefore) {
        update();  // the frame goes with the entry
        if (hasFocus() && _current) showCurrent();
    }
    if (moved) entryFocused(this);
}

const void* ServiceListView::entryKey(int index) const {
    return _list.at(index).get();
}

int ServiceListView::indexOfEntry(const void* key) const {
    if (_indexStale) {
        _indexOf.clear();
        _indexOf.reserve(_list.size());
        // An entry listed twice is found at its first place, where it is shown.
        for (qsizetype i = _list.size() - 1; i >= 0; --i)
            _indexOf.insert(_list.at(i).get(), int(i));
        _indexStale = false;
    }
    return _indexOf.value(key, -1);
}

int ServiceListView::currentEntry() const {
    return _current ? indexOfEntry(_current.get()) : -1;
}

void ServiceListView::setCurrentEntry(int index) {
    if (_list.isEmpty()) return;
    const ServicePtr wanted = _list.at(qBound(0, index, entryCount() - 1));
    if (wanted == _current) {
        showCurrent();
        return;
    }
    _current = wanted;
    showCurrent();
    update();
    entryFocused(this);
}

void ServiceListView::showCurrent() {
    _followCurrent = true;
    // Entries that come into view are measured, and may move the current one: it is shown
    // again until it stays.
    for (int pass = 0; pass < 3; ++pass) {
        const int at = currentEntry();
        if (at < 0 || !_area || !_area->widget()) return;
        const QRect r = entryRect(at);
        const QPoint top = mapTo(_area->widget(), r.topLeft());
        // The whole entry, with a little of its neighbours, so that the frame is seen.
        const int margin = qMin(r.height() / 2 + 8, _viewport ? _viewport->height() / 2 : 0);
        _area->ensureVisible(top.x(), top.y() + r.height() / 2, 0, margin);
        if (entryRect(at) == r) return;
    }
}

void ServiceListView::keyPressEvent(QKeyEvent* event) {
    const int count = entryCount();
    int at = currentEntry();
    // A page of entries: as many as the view shows.
    const int page = [&] {
        const int viewHeight = _viewport ? _viewport->height() : height();
        const int entryHeight = count > 0 ? qMax(1, (_tops.last() - _tops.first()) / count) : 1;
        return qMax(1, viewHeight / entryHeight - 1);
    }();
    switch (event->key()) {
        case Qt::Key_Down:
            at = at < 0 ? 0 : at + 1;
            break;
        case Qt::Key_Up:
            at = at < 0 ? 0 : at - 1;
            break;
        case Qt::Key_Home:
            at = 0;
            break;
        case Qt::Key_End:
            at = count - 1;
            break;
        case Qt::Key_PageDown:
            at = at < 0 ? 0 : at + page;
            break;
        case Qt::Key_PageUp:
            at = at < 0 ? 0 : at - page;
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    if (count > 0) setCurrentEntry(at);
    event->accept();
}

void ServiceListView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    if (!_current && !_list.isEmpty()) {
        // The first entry in view, where the eye is.
        const QRect view = seen();
        int first = 0;
        while (first + 1 < entryCount() && _tops[first + 1] <= view.top()) ++first;
        _current = _list.at(first);
    }
    showCurrent();
    update();
    // After the toolkit tells that the list has the focus, which it does once this returns.
    QMetaObject::invokeMethod(
        this, [this] { entryFocused(this); }, Qt::QueuedConnection);
}

void ServiceListView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void ServiceListView::mousePressEvent(QMouseEvent* event) {
    const int y = event->position().toPoint().y();
    const auto after = std::upper_bound(_tops.cbegin(), _tops.cend(), y);
    const int at = int(after - _tops.cbegin()) - 1;
    if (at >= 0 && at < entryCount()) setCurrentEntry(at);
    QWidget::mousePressEvent(event);
}

void ServiceListView::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    const int at = currentEntry();
    if (at < 0) return;
    style::drawFocusFrame(this, entryRect(at).adjusted(0, 2, 0, -1), 6);
}

QList<Section*> ServiceListView::sections() const {
    QList<Section*> shown = _placed.values();
    std::sort(shown.begin(), shown.end(),
              [](const Section* a, const Section* b) { return a->y() < b->y(); });
    return shown;
}

int ServiceListView::entryCount() const {
    return static_cast<int>(_list.size());
}

QString ServiceListView::entryText(int index) const {
    return Section::spokenText(*_list.at(index));
}

QRect ServiceListView::entryRect(int index) const {
    return {0, _tops[index], width(), _tops[index + 1] - _tops[index]};
}

QSize ServiceListView::sizeHint() const {
    return {100, _list.isEmpty() ? 0 : _tops.last()};
}

void ServiceListView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (width() != _measuredWidth) placeTops();
    placeSections();
    if (_followCurrent && hasFocus()) showCurrent();
}

void ServiceListView::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    placeSections();
}

bool ServiceListView::eventFilter(QObject* watched, QEvent* event) {
    // The type first: while the area is being taken down its other events still come here.
    if (event->type() == QEvent::Resize && watched == _viewport) placeSections();
    if (event->type() == QEvent::Wheel && watched == _viewport) _followCurrent = false;
    return QWidget::eventFilter(watched, event);
}

void ServiceListView::measureWidths() {
    if (width() == _measuredWidth) return;
    _measuredWidth = width();
    if (!_ruler) {
        // Made with the first entry: an entry's fonts cost the first frame of an empty page
        // a few milliseconds (each is looked up and loaded).
        _ruler = new Section(this);
        _ruler->hide();
        _ruler->setAttribute(Qt::WA_DontShowOnScreen);
    }
    _ruler->setService(
        std::make_shared<Service>(Service{QStringLiteral("X"), QStringLiteral("X")}));
    _ruler->resize(width(), _ruler->heightForWidth(width()));
    _ruler->layout()->activate();
    _oneLineHeight = _ruler->heightForWidth(width());
    // A line is a little narrower than its label: a text as wide as the label may wrap.
    _nameRoom = _ruler->nameLabel()->contentsRect().width() - 1;
    _clientRoom = _ruler->clientLabel()->contentsRect().width() - 1;
    const QFontMetricsF status(_ruler->statusLabel()->font());
    const qreal statusRoom = _ruler->statusLabel()->contentsRect().width() - 1;
    _statusFits = true;
    for (EventStatus s : {EventStatus::closed, EventStatus::ready, EventStatus::connecting,
                          EventStatus::established}) {
        _statusFits &= status.horizontalAdvance(Section::statusWord(s)) <= statusRoom;
    }
}

int ServiceListView::heightOf(const Service& service, bool measure) {
    Known& known = _known[&service];
    if (known.nameAdvance < 0 || known.name != service.name || known.client != service.client) {
        if (!measure) return -1;
        known.name = service.name;
        known.client = service.client;
        // Measured as the entry shows them.
        const QString name = isolatedOutside(service.name);
        const QString client = isolatedOutside(service.client);
        known.oneLineEach = !breaksLines(name) && !breaksLines(client);
        known.nameAdvance = QFontMetricsF(_ruler->nameLabel()->font()).horizontalAdvance(name);
        known.clientAdvance =
            QFontMetricsF(_ruler->clientLabel()->font()).horizontalAdvance(client);
        known.laidOutWidth = -1;
    }
    if (known.laidOutWidth == width()) return known.laidOutHeight;
    if (known.oneLineEach && _statusFits && known.nameAdvance <= _nameRoom &&
        known.clientAdvance <= _clientRoom) {
        return _oneLineHeight;
    }
    if (!measure) return -1;
    _ruler->setService(std::make_shared<Service>(service));
    known.laidOutWidth = width();
    known.laidOutHeight = _ruler->heightForWidth(width());
    return known.laidOutHeight;
}

void ServiceListView::placeTops() {
    const int end = _tops.last();
    const qsizetype count = _list.size();
    if (count > 0) measureWidths();
    _tops.resize(count + 1);
    _tops[0] = kTopMargin;
    QElapsedTimer budget;
    budget.start();
    bool spent = false;
    bool unmeasured = false;
    for (qsizetype i = 0; i < count; ++i) {
        int height = heightOf(*_list.at(i), !spent);
        if (height < 0) {
            height = _oneLineHeight;
            unmeasured = true;
        }
        _tops[i + 1] = _tops[i] + height;
        // Checked now and then: the clock costs more than an entry already known.
        if (!spent && (i & 63) == 63 && budget.elapsed() >= kMeasureBudgetMs) spent = true;
    }
    if (_tops.last() != end || count == 0) updateGeometry();
    if (unmeasured && !std::exchange(_measurePosted, true)) {
        QTimer::singleShot(0, this, [this] {
            _measurePosted = false;
            placeTops();
            placeSections();
        });
    }
}

QRect ServiceListView::seen() const {
    if (!_viewport || !_viewport->isAncestorOf(this)) return rect();
    const QPoint origin = mapFrom(_viewport, QPoint(0, 0));
    return QRect(origin, _viewport->size()).intersected(rect());
}

void ServiceListView::placeSections() {
    if (_placing) return;
    const QScopedValueRollback placing(_placing, true);
    // An entry in view is laid out for real; if that finds another height than was worked
    // out, the entries below move and the view is placed again.
    for (int pass = 0; pass < 3; ++pass) {
        const QRect view = seen();
        const int count = entryCount();
        QList<int> wanted;
        if (!view.isEmpty() && count > 0) {
            const auto after = std::upper_bound(_tops.cbegin(), _tops.cend() - 1, view.top());
            for (int i = qMax(0, int(after - _tops.cbegin()) - 1);
                 i < count && _tops[i] <= view.bottom(); ++i) {
                if (_tops[i + 1] > view.top()) wanted << i;
            }
        }
        // An entry keeps its widget while in view (and with it a selection in its texts).
        QHash<const Service*, Section*> placed;
        QList<int> unplaced;
        for (int i : std::as_const(wanted)) {
            const Service* service = _list.at(i).get();
            if (Section* section = _placed.take(service))
                placed.insert(service, section);
            else
                unplaced << i;
        }
        // A widget whose entry left the view shows the next one that came into it as it is:
        // hidden and shown again, it would tell a reader twice for nothing.
        QList<Section*> left = _placed.values();
        for (int i : std::as_const(unplaced)) {
            const Service* service = _list.at(i).get();
            if (placed.contains(service)) continue;  // listed twice: shown once
            placed.insert(service, !left.isEmpty()    ? left.takeLast()
                                   : _spare.isEmpty() ? new Section(this)
                                                      : _spare.takeLast());
        }
        for (Section* gone : std::as_const(left)) {
            gone->hide();
            _spare << gone;
        }
        _placed = placed;
        bool moved = false;
        for (int i : std::as_const(wanted)) {
            const ServicePtr& service = _list.at(i);
            Section* section = _placed.value(service.get());
            if (!section) continue;
            section->setService(service);
            const int height = section->heightForWidth(width());
            heightOf(*service, true);  // known from now on, whatever the budget
            if (height != _tops[i + 1] - _tops[i]) {
                Known& known = _known[service.get()];
                known.laidOutWidth = width();
                known.laidOutHeight = height;
                moved = true;
            }
            section->setGeometry(0, _tops[i], width(), height);
            section->show();
        }
        if (!moved) break;
        placeTops();
    }
}
