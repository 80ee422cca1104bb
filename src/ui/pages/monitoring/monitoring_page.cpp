#include "ui/pages/monitoring/monitoring_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "blocs/services_bloc.h"
#include "ui/commons/icons.h"
#include "ui/commons/page.h"
#include "ui/commons/style.h"
#include "ui/commons/selectable_text.h"
#include "ui/commons/ui_scroll_view.h"
#include "ui/display_texts.h"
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
    auto* clientArea = new QWidget;
    clientArea->setObjectName(QStringLiteral("clientArea"));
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
    _blocServices = context.blocServices();
    _latest = _blocServices ? _blocServices->state() : std::make_shared<ServiceList>();
    if (_blocServices) {
        _blocServices->listen(this, [this](const ServiceListRef& list) { onPublished(list); });
    }
    rebuild();  // the current list at once
}

void MonitoringPage::onPublished(const ServiceListRef& list) {
    _latest = list;
    if (_rebuildTimer.isActive()) return;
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
    _shown = _latest;
    ++_rebuilds;
    _sinceRebuild.start();
    const qsizetype count = _shown->size();
    setUpdatesEnabled(false);
    _empty->setVisible(count == 0);
    // Entries are reused from one list to the next; only their texts change.
    while (_pool.size() < count) {
        auto* section = new Section;
        _clientLayout->addWidget(section);
        _pool << section;
    }
    for (qsizetype i = 0; i < _pool.size(); ++i) {
        if (i < count) {
            _pool[i]->setService(_shown->at(i));
            _pool[i]->setContentsMargins(0, i == 0 ? 10 : 0, 0, 0);
            _pool[i]->show();
        } else {
            _pool[i]->hide();
        }
    }
    setUpdatesEnabled(true);
    emit rebuilt();
}
