#include "ui/pages/monitoring/monitoring_page.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "blocs/services_bloc.h"
#include "blocs/start_bloc.h"
#include "ui/commons/accessibility.h"
#include "ui/commons/icons.h"
#include "ui/commons/page.h"
#include "ui/commons/style.h"
#include "ui/commons/selectable_text.h"
#include "ui/commons/ui_scroll_view.h"
#include "ui/commons/util.h"
#include "ui/display_texts.h"
#include "ui/failure_board.h"
#include "ui/pages/monitoring/empty_section.h"
#include "ui/pages/monitoring/failure_lines.h"
#include "ui/pages/monitoring/section.h"
#include "ui/pages/monitoring/service_list_view.h"

MonitoringPage::MonitoringPage(const ScreenContext& context, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MonitoringPage"));
    setPageBackground(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pageHeading(IconKind::bulletedList, displayText(TextId::Monitoring)));

    _scroll = new UIScrollView;
    _scroll->setAccessibleName(displayText(TextId::Monitoring));
    _empty = new EmptySection;
    _scroll->addChild(_empty);
    _list = new ServiceListView(_scroll);
    _list->setObjectName(QStringLiteral("clientArea"));
    _list->setProperty("accessibleRole", QStringLiteral("list"));
    _list->setAccessibleName(QCoreApplication::translate("Texts", "Shared programs",
                                                         "The list's name, for screen readers"));
    _scroll->addChild(_list);
    // The entries keep room for the focus frame inside: the texts line up with the heading.
    const QMargins column = _scroll->column()->contentsMargins();
    _scroll->column()->setContentsMargins(column.left() - Section::kFrameRoom, column.top(),
                                          column.right() - Section::kFrameRoom, column.bottom());
    _scroll->column()->addSpacing(50);
    layout->addWidget(_scroll, 1);
    _failures = new FailureLines;
    layout->addWidget(_failures);

    // Single shot, so that the timer is inactive again after a rebuild and the next publication
    // can arm it.
    _rebuildTimer.setSingleShot(true);
    connect(&_rebuildTimer, &QTimer::timeout, this, &MonitoringPage::rebuild);
    _initWidget(context);
}

void MonitoringPage::_initWidget(const ScreenContext& context) {
    // The placeholder says what to do: share a program while the engine is meant to run,
    // else start the engine (after a failure, see the foot).
    _blocStart = context.blocStart();
    // The start bloc's state comes first: while it is true, a failure on the board does not change
    // the placeholder. Without a start bloc the choice is between failed and stopped.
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
    // Neither connection reports the present state, so it is applied once by hand.
    follow();
    _blocServices = context.blocServices();
    // A publication is only noted; the list is read when the page is rebuilt, once a frame.
    if (_blocServices)
        connect(_blocServices, &BlocBase::published, this, &MonitoringPage::onPublished);
    rebuild();  // the current list at once
}

void MonitoringPage::onPublished() {
    // A rebuild is already due and will read the state as it is then, so this publication is
    // covered.
    if (_rebuildTimer.isActive()) return;
    // Waits only for what is left of the frame: 5 ms after the last rebuild the timer gets 16 - 5
    // = 11 ms; 40 ms after it, 0, which still runs from the event loop and not inside the signal.
    const qint64 since = _sinceRebuild.isValid() ? _sinceRebuild.elapsed() : kFrameMs;
    _rebuildTimer.start(static_cast<int>(qMax<qint64>(0, kFrameMs - since)));
}

QList<Section*> MonitoringPage::sections() const {
    return _list->sections();
}

void MonitoringPage::rebuild() {
    _shown = _blocServices ? _blocServices->state() : std::make_shared<ServiceList>();
    ++_rebuilds;
    const bool empty = _shown->isEmpty();
    // The keyboard stays on the page: on the list while it has entries, else on the text
    // that says why there are none.
    const bool hadFocus = _list->hasFocus() || _empty->hasFocus();
    _empty->setVisible(empty);
    _list->setFocusPolicy(empty ? Qt::NoFocus : Qt::StrongFocus);
    _list->setList(_shown);
    if (hadFocus) (empty ? static_cast<QWidget*>(_empty) : _list)->setFocus(Qt::OtherFocusReason);
    _sinceRebuild.start();
    emit rebuilt();
}
