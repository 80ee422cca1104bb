/*
 * Cuts text to a number of lines and shows it in a wrapping label. The label keeps the full text
 * and refresh() cuts it anew for a new text, a new line limit or, under a limit, a new width, so a
 * widened label regains words it had lost.
 */
#include "ui/commons/texts.h"

#include <QFontMetrics>
#include <QFrame>
#include <QTextLayout>

QString elideToLines(const QString& text, const QFont& font, int width, int maxLines)
{
    if (width <= 0 || maxLines <= 0) return text;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<QPair<int, int>> lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << qMakePair(line.textStart(), line.textLength());
        // One line past the limit already proves the text too long: with a limit of 2, layout
        // stops at the third line.
        if (lines.size() > maxLines) break;
    }
    layout.endLayout();
    if (lines.size() <= maxLines) return text;
    // Everything from the last allowed line's start to the text's end is elided as one piece; that
    // line alone would fit and get no ellipsis.
    const auto [start, length] = lines[maxLines - 1];
    const QString head = text.left(start);
    const QFontMetrics metrics(font);
    // The last line keeps what fits before the ellipsis.
    const QString last = metrics.elidedText(text.mid(start) , Qt::ElideRight, width);
    Q_UNUSED(length);
    return head + last;
}

WrappingLabel::WrappingLabel(const QColor& color, bool bold, QWidget* parent)
    : QLabel(parent), _color(color)
{
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    QFont f = font();
    f.setBold(bold);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void WrappingLabel::setPlainText(const QString& text)
{
    // The width starts at -1, so the first call gets through even with an empty text.
    if (text == _text && _laidOutWidth == width()) return;
    _text = text;
    refresh();
}

void WrappingLabel::setMaxLines(int lines)
{
    _maxLines = lines;
    refresh();
}

void WrappingLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // Without a limit the label's own word wrap handles a new width; a change of height alone
    // never needs a new cut.
    if (_maxLines > 0 && width() != _laidOutWidth) refresh();
}

void WrappingLabel::refresh()
{
    _laidOutWidth = width();
    const int available = contentsRect().width();
    // A label with no width yet takes the whole text, and the resize that gives it one makes the
    // cut.
    const QString shown = _maxLines > 0 && available > 0 ? elideToLines(_text, font(), available, _maxLines) : _text;
    // Rich text wraps inside long words as well; the text itself is escaped.
    setText(QStringLiteral("<span style=\"color:%1\">%2</span>")
                .arg(_color.name(), shown.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"))));
}

QWidget* makeRule(const QColor& color, QWidget* parent)
{
    auto* rule = new QFrame(parent);
    rule->setFixedHeight(1);
    rule->setAutoFillBackground(true);
    QPalette p = rule->palette();
    p.setColor(QPalette::Window, color);
    rule->setPalette(p);
    return rule;
}
