#include "ui/commons/ui_scroll_view.h"

#include <QScroller>
#include <QScrollerProperties>
#include <QVBoxLayout>


UIScrollView::UIScrollView(QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Not a stop for the keyboard: every stop is a control (or the list), and the area
    // scrolls to show the one with the focus.
    setFocusPolicy(Qt::NoFocus);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("scrollContent"));
    content->setAutoFillBackground(false);
    _column = new QVBoxLayout(content);
    _column->setContentsMargins(27, 0, 27, 0);
    _column->setSpacing(0);
    _column->setAlignment(Qt::AlignTop);
    setWidget(content);
    // The page's own background shows through.
    content->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setAutoFillBackground(false);

    // Touch dragging with overshoot, so that the area answers a drag even when it fits;
    // the mouse keeps selecting text.
    QScroller::grabGesture(viewport(), QScroller::TouchGesture);
    QScrollerProperties properties = QScroller::scroller(viewport())->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QScrollerProperties::OvershootAlwaysOn);
    QScroller::scroller(viewport())->setScrollerProperties(properties);
}

// The gesture recognizer registered for this area is Qt's to free, and only on ungrab.
UIScrollView::~UIScrollView() {
    QScroller::ungrabGesture(viewport());
}

void UIScrollView::addChild(QWidget* child) {
    _column->addWidget(child);
}
