/*
 * Builds the heading of a Settings section and the column under it. The text at the right end does
 * not exist until one of the two setters needs it. Both setters then work on that one widget, so a
 * width reserved by setTrailingRoom stays in force when setTrailingText changes the words later.
 */
#include "ui/pages/settings/section_title.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/commons/style.h"
#include "ui/commons/selectable_text.h"

SectionTitle::SectionTitle(IconKind icon, const QString& label, QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(new IconView(icon, &style::Colors::ink, 22));
    auto* text = new SelectableText(label);
    text->setBold(true);
    text->setPointSizeFactor(1.1);
    // The stretch of 1 gives the label all the spare width, which pushes a trailing text, added
    // later without stretch, to the right end.
    layout->addWidget(text, 1);
}

void SectionTitle::setTrailingText(const QString& text) {
    if (!_trailing) {
        _trailing = new SelectableText;
        _trailing->setBold(true);
        _trailing->setColor(&style::Colors::accentText);
        _trailing->setAlignment(Qt::AlignRight);
        _trailing->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        _trailing->setFixedWidth(style::scaled(90));
        // The cast holds because the constructor installs a QHBoxLayout on this widget.
        static_cast<QHBoxLayout*>(layout())->addWidget(_trailing);
    }
    _trailing->setText(text);
}

void SectionTitle::setTrailingRoom(const QStringList& texts) {
    // The widget has to exist before measuring: the widths come from its own font, bold included.
    // An empty text creates it without showing words.
    if (!_trailing) setTrailingText(QString());
    const QFontMetrics metrics(_trailing->font());
    // An empty list leaves this at 0, and the minimum of scaled(90) then normally decides. With a
    // widest text of 120 and an average character of 7, the room becomes 127 if scaled(90) is 90.
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
    // A little over the measure: the text is laid out, not just measured.
    _trailing->setFixedWidth(std::max(style::scaled(90), widest + metrics.averageCharWidth()));
}

QString SectionTitle::trailingText() const {
    return _trailing ? _trailing->text() : QString();
}

// The new layout is installed on `section` and belongs to it, so `section` must not have a layout
// yet. The caller adds the rest of the section to the returned column, below the title.
QVBoxLayout* sectionColumn(QWidget* section, QWidget* title, int spacing) {
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 14, 0, 14);
    layout->setSpacing(spacing);
    layout->addWidget(title);
    return layout;
}
