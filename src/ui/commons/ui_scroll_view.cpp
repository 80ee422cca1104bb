#include "ui/commons/ui_scroll_view.h"

#include <QFocusEvent>
#include <QScroller>
#include <QScrollerProperties>
#include <QVBoxLayout>

#include "ui/commons/style.h"

namespace {
// Drawn above the content without taking its mouse events or its room.
class FocusFrame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override { style::drawFocusFrame(this, 4); }
};
}  // namespace

UIScrollView::UIScrollView(QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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

    _focusFrame = new FocusFrame(this);
    _focusFrame->setAttribute(Qt::WA_TransparentForMouseEvents);
    _focusFrame->hide();
}

void UIScrollView::focusInEvent(QFocusEvent* event) {
    QScrollArea::focusInEvent(event);
    if (event->reason() == Qt::MouseFocusReason) return;  // a click needs no frame
    _focusFrame->setGeometry(rect());
    _focusFrame->raise();
    _focusFrame->show();
}

void UIScrollView::focusOutEvent(QFocusEvent* event) {
    QScrollArea::focusOutEvent(event);
    _focusFrame->hide();
}

void UIScrollView::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    _focusFrame->setGeometry(rect());
}

// The gesture recognizer registered for this area is Qt's to free, and only on ungrab.
UIScrollView::~UIScrollView() {
    QScroller::ungrabGesture(viewport());
}

void UIScrollView::addChild(QWidget* child) {
    _column->addWidget(child);
}
