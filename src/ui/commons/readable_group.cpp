/*
 * Keeps the text to be read in the dynamic property "accessibleText" rather than in a member, so
 * that reading() and setReading() share one store. Focus changes ask for a repaint, and
 * paintEvent() decides from hasFocus() whether the frame is drawn.
 */
#include "ui/commons/readable_group.h"

#include <QAccessible>
#include <QVariant>

#include "ui/commons/accessibility.h"
#include "ui/commons/style.h"

ReadableGroup::ReadableGroup(QWidget* parent) : QWidget(parent) {
    installAccessibility();
    setProperty("accessibleText", QString());  // before a reader asks: read as a text
    setFocusPolicy(Qt::StrongFocus);
}

QString ReadableGroup::reading() const {
    return property("accessibleText").toString();
}

void ReadableGroup::setReading(const QString& text) {
    // The same text again ends here, so a reader hears no change where there is none.
    if (reading() == text) return;
    setProperty("accessibleText", text);
    if (readerListens()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        tellReader(&changed);
    }
}

void ReadableGroup::paintEvent(QPaintEvent*) {
    if (hasFocus()) style::drawFocusFrame(this, 8);
}

void ReadableGroup::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ReadableGroup::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}
