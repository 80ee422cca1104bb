#include "ui/pages/monitoring/service_list_view.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetricsF>
#include <QLayout>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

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
    : QWidget(parent), _viewport(area ? area->viewport() : nullptr) {
    installAccessibility();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    if (area) {
        connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this,
                &ServiceListView::placeSections);
        _viewport->installEventFilter(this);
    }
}

void ServiceListView::setList(const ServiceListRef& list) {
    const int before = entryCount();
    _list = list ? *list : ServiceList();
    // Heights of entries long gone are dropped now and then; those still listed are found
    // again from their texts.
    if (_known.size() > 2 * _list.size() + 256) _known.clear();
    placeTops();
    placeSections();
    entriesChanged(this, before);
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
}

void ServiceListView::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    placeSections();
}

bool ServiceListView::eventFilter(QObject* watched, QEvent* event) {
    // The type first: while the area is being taken down its other events still come here.
    if (event->type() == QEvent::Resize && watched == _viewport) placeSections();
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
        const QString name = cutToShow(service.name);
        const QString client = cutToShow(service.client);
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
        for (Section* gone : std::as_const(_placed)) {
            gone->hide();
            _spare << gone;
        }
        for (int i : std::as_const(unplaced)) {
            const Service* service = _list.at(i).get();
            if (placed.contains(service)) continue;  // listed twice: shown once
            placed.insert(service, _spare.isEmpty() ? new Section(this) : _spare.takeLast());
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
