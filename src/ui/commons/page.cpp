/*
 * Builds what pages have in common: the background, the heading and the thin rule. Each look is
 * set through `style::follow`, which applies it at once and again when the scheme changes.
 */
#include "ui/commons/page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/commons/accessibility.h"
#include "ui/commons/style.h"
#include "ui/commons/selectable_text.h"

void setPageBackground(QWidget* page) {
    page->setAutoFillBackground(true);
    if (style::highContrast()) return;  // the system's window colour
    style::follow(page, [page] {
        // The raw pointer holds because the connection ends with the page, its owner.
        QPalette background = page->palette();
        background.setColor(QPalette::Window, style::colors().page);
        page->setPalette(background);
    });
}

// The heading is returned without a parent, so the caller must place it.
QWidget* pageHeading(IconKind icon, const QString& title, QWidget* trailing) {
    auto* heading = new QWidget;
    heading->setObjectName(QStringLiteral("_Title"));
    auto* layout = new QVBoxLayout(heading);
    layout->setContentsMargins(27, 12, 27, 0);
    layout->setSpacing(8);
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStrut(34);  // the same height with or without a button, so the rules line up
    row->addWidget(new IconView(icon, &style::Colors::ink, 24), 0, Qt::AlignVCenter);
    auto* text = new SelectableText(title);
    text->setBold(true);
    text->setPointSizeFactor(1.35);
    row->addWidget(text, 1, Qt::AlignVCenter);
    if (trailing) row->addWidget(trailing);
    // Only now do the icon, the title and the trailing control become children of the heading.
    layout->addLayout(row);
    layout->addWidget(makeRule(&style::Colors::ink));
    return heading;
}

QWidget* makeRule(style::Role color, QWidget* parent) {
    installAccessibility();
    auto* rule = new QFrame(parent);
    rule->setProperty("accessibleDecoration", true);
    rule->setFixedHeight(1);
    rule->setAutoFillBackground(true);
    style::follow(rule, [rule, color] {
        QPalette p = rule->palette();
        // The role is looked up at each run; a colour taken outside the lambda would stay that of
        // the old scheme.
        p.setColor(QPalette::Window, style::pick(style::color(color), rule, QPalette::WindowText));
        rule->setPalette(p);
    });
    return rule;
}
