#include "ui/commons/accessibility.h"
#include "ui/pages/monitoring/monitoring_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "blocs/services_bloc.h"
#include "blocs/start_bloc.h"
#include "ui/commons/icons.h"
#include "ui/commons/page.h"
#include "ui/commons/style.h"
#include "ui/commons/selectable_text.h"
#include "ui/commons/ui_scroll_view.h"
#include "ui/display_texts.h"
#include "ui/failure_board.h"
#include "ui/pages/monitoring/empty_section.h"
#include "ui/pages/monitoring/failure_lines.h"
#include "ui/pages/monitoring/section.h"

MonitoringPage::MonitoringPage(const ScreenContext& context, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MonitoringPage"));
    setPageBackground(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pageHeading(IconKind::bulletedList, displayText(TextId::Monitoring)));

    _scroll = new UIScrollView;
    _scroll->setAccessibleName(displayText(TextId::Monitoring));  // the page, read as it scrolls
    auto* clientArea = new QWidget;
    clientArea->setObjectName(QStringLiteral("clientArea"));
    installAccessibility();
    clientArea->setProperty("accessibleRole", QStringLiteral("list"));
    clientArea->setAccessibleName(QStringLiteral("Shared programs"));
    _clientLayout = new QVBoxLayout(clientArea);
    _clientLayout->setContentsMargins(0, 0, 0, 0);
    _clientLayout->setSpacing(0);
    _empty = new EmptySection;
    _clientLayout->addWidget(_empty);
    _scroll->addChild(clientArea);
    _scroll->column()->addSpacing(50);
    layout->addWidget(_scroll, 1);
    _failures = new FailureLines;
    layout->addWidget(_failures);

    _rebuildTimer.setSingleShot(true);
    connect(&_rebuildTimer, &QTimer::timeout, this, &MonitoringPage::rebuild);
    _initWidget(context);
}

void MonitoringPage::_initWidget(const ScreenContext& context) {
    // The placeholder says what to do: share a program while the engine is meant to run,
    // else start the engine (after a failure, see the foot).
    _blocStart = context.blocStart();
    const auto follow = [this] {
        const FailureBoard& board = FailureBoard::instance();
        const bool failed = !board.line(FailureBoard::Kind::engineStart).isEmpty() ||
                            !board.line(FailureBoard::Kind::engineLost).isEmpty();
        _empty->setEngine(_blocStart && _blocStart->state() ? EmptySection::Engine::running
                          : failed                          ? EmptySection::Engine::failed
                                                            : EmptySection::Engine::stopped);
    };
    if (_blocStart) _blocStart->listen(this, [follow](bool) { follow(); });
    connect(&FailureBoard::instance(), &FailureBoard::changed, this, follow);
    follow();
    _blocServices = context.blocServices();
    _latest = _blocServices ? _blocServices->state() : std::make_shared<ServiceList>();
    if (_blocServices) {
        _blocServices->listen(this, [this](const ServiceListRef& list) { onPublished(list); });
    }
    rebuild();  // the current list at once
}

void MonitoringPage::onPublished(const ServiceListRef& list) {
    _latest = list;
    if (_rebuildTimer.isActive() || _passOpen) return;
    const qint64 since = _sinceRebuild.isValid() ? _sinceRebuild.elapsed() : kFrameMs;
    _rebuildTimer.start(static_cast<int>(qMax<qint64>(0, kFrameMs - since)));
}

QList<Section*> MonitoringPage::sections() const {
    QList<Section*> shown;
    for (Section* s : _pool) {
        if (!s->isHidden()) shown << s;
    }
    return shown;
}

void MonitoringPage::rebuild() {
    if (!_passOpen) {
        _shown = _latest;
        _next = 0;
        _passOpen = true;
        ++_rebuilds;
    }
    QElapsedTimer budget;
    budget.start();
    const qsizetype count = _shown->size();
    setUpdatesEnabled(false);
    _empty->setVisible(count == 0);
    // Entries are reused from one list to the next; only their texts change.
    for (; _next < count; ++_next) {
        if (budget.elapsed() >= kBuildBudgetMs) {
            // The rest in the next turn, after what else waits (an end request too).
            setUpdatesEnabled(true);
            _rebuildTimer.start(0);
            return;
        }
        if (_next == _pool.size()) {
            auto* section = new Section;
            _clientLayout->addWidget(section);
            _pool << section;
        }
        Section* section = _pool[_next];
        section->setService(_shown->at(_next));
        section->setContentsMargins(0, _next == 0 ? 10 : 0, 0, 0);
        section->show();
    }
    // Hiding entries one by one in a shown area costs each of them a pass over all the
    // others; in a hidden area it costs nothing, and the area is laid out once.
    QWidget* area = _clientLayout->parentWidget();
    const bool many = _pool.size() - count > 64 && !_pool[count]->isHidden();
    if (many) area->hide();
    for (qsizetype i = count; i < _pool.size(); ++i) _pool[i]->hide();
    if (many) area->show();
    setUpdatesEnabled(true);
    _passOpen = false;
    _sinceRebuild.start();
    emit rebuilt();
    // Lists published during a long pass: the latest is shown next.
    if (_latest != _shown) onPublished(_latest);
}
