/*
 * Paints wrapped text that can be selected and copied with mouse, keyboard or menu. Size queries,
 * painting and hit testing all go through layoutFor(), which keeps a few finished layouts by
 * width; a change of text, font, alignment, direction or line limit must empty that cache. The
 * selection is the pair _anchor and _cursor, counted in characters of the shown text, with -1 for
 * none.
 */
#include "ui/commons/selectable_text.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

#include "ui/commons/accessibility.h"
#include "ui/commons/style.h"

// One finished layout for one width. `shown` is the whole text or its shortened form, and `text`
// is built from it character for character, so a position in one is the same position in the
// other.
struct SelectableText::Layout {
    int width = -1;
    QString shown;
    std::unique_ptr<QTextLayout> text;
    int lines = 0;
    qreal height = 0;
};

namespace {
// Left and right as the window is laid out: in a right-to-left window the text starts at the
// right.
QTextOption wrapping(Qt::Alignment alignment, Qt::LayoutDirection direction) {
    QTextOption option;
    // A word wider than the line, such as a long address, is broken inside rather than running out
    // of the widget.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(QStyle::visualAlignment(direction, alignment));
    option.setTextDirection(direction);
    return option;
}

// A layout breaks lines only at line separators, not at line feeds; the length stays.
QString forLayout(QString text) {
    return text.replace(QLatin1Char('\n'), QChar::LineSeparator);
}

// Lays `text` out in `width`; answers the number of lines and the height.
std::pair<int, qreal> layOut(QTextLayout& layout, int width) {
    layout.beginLayout();
    qreal y = 0;
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The width comes first, since a line has its height only once it is filled. Three lines
        // of 16 are placed at 0, 16 and 32, and the height returned is 48.
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        ++lines;
    }
    layout.endLayout();
    return {lines, y};
}
}  // namespace

SelectableText::SelectableText(const QString& text, QWidget* parent)
    : QWidget(parent), _text(text) {
    installAccessibility();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setFocusPolicy(Qt::ClickFocus);
    setCursor(Qt::IBeamCursor);
}

void SelectableText::setText(const QString& text) {
    if (text == _text) return;
    _text = text;
    // Only while a screen reader listens: a list of thousands would otherwise make an
    // accessible object for each text.
    if (readerListens() && !_toldByHolder) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        tellReader(&changed);
    }
    // The old positions count characters of the old text. A drag under way ends here too, as
    // mouseMoveEvent() ignores a negative anchor.
    _anchor = _cursor = -1;
    _layouts.clear();
    updateGeometry();
    update();
}

void SelectableText::setColor(style::Role color) {
    _color = color;
    update();
}

void SelectableText::setBold(bool bold) {
    QFont f = font();
    f.setBold(bold);
    setFont(f);
}

void SelectableText::setPointSizeFactor(qreal factor) {
    QFont f = font();
    // Multiplies the present size, so calls add up: 10 points with a factor of 1.5 become 15, and
    // a second such call makes 22.5.
    f.setPointSizeF(f.pointSizeF() * factor);
    setFont(f);
}

void SelectableText::setMaxLines(int lines) {
    _maxLines = lines;
    _layouts.clear();
    updateGeometry();
}

void SelectableText::setAlignment(Qt::Alignment alignment) {
    // Alignment moves the lines but leaves their number and height, so a repaint is enough and the
    // geometry stands.
    _alignment = alignment;
    _layouts.clear();
    update();
}

// The reference points into the cache and holds only until the layout is dropped, by a setter or
// by later calls for other widths. Use it at once and don't keep it.
const SelectableText::Layout& SelectableText::layoutFor(int width) const {
    // Margins can leave nothing: a width of 10 less margins of 8 and 8 is -6, laid out as 1.
    width = qMax(1, width);
    for (const auto& known : _layouts) {
        if (known->width == width) return *known;
    }
    auto layout = std::make_shared<Layout>();
    layout->width = width;
    layout->shown = _text;
    layout->text = std::make_unique<QTextLayout>(forLayout(_text), font());
    layout->text->setTextOption(wrapping(_alignment, layoutDirection()));
    auto [lines, height] = layOut(*layout->text, width);
    if (_maxLines > 0 && lines > _maxLines) {
        // Keep the first lines whole and end the last one with an ellipsis.
        const QTextLine last = layout->text->lineAt(_maxLines - 1);
        // With a limit of 2 and five lines, `last` is the second line. If it starts at character
        // 30, the first 30 characters stay and all the rest is elided to one line's width, then
        // laid out again for the true count and height.
        const QString rest = _text.mid(last.textStart());
        const QString tail = QFontMetrics(font()).elidedText(rest, Qt::ElideRight, width);
        layout->shown = _text.left(last.textStart()) + tail;
        layout->text = std::make_unique<QTextLayout>(forLayout(layout->shown), font());
        layout->text->setTextOption(wrapping(_alignment, layoutDirection()));
        std::tie(lines, height) = layOut(*layout->text, width);
    }
    layout->lines = lines;
    layout->height = height;
    // At most four widths are kept, and the oldest goes first.
    if (_layouts.size() >= 4) _layouts.removeFirst();
    _layouts << layout;
    return *layout;
}

QString SelectableText::shownText() const {
    return layoutFor(contentsRect().width()).shown;
}
int SelectableText::lineCount() const {
    return layoutFor(contentsRect().width()).lines;
}

int SelectableText::heightForWidth(int width) const {
    const QMargins m = contentsMargins();
    // Rounded up so that the last line isn't cut: 47.2 with margins of 4 and 4 gives 56.
    return qCeil(layoutFor(width - m.left() - m.right()).height) + m.top() + m.bottom();
}

QSize SelectableText::sizeHint() const {
    const int natural = QFontMetrics(font()).horizontalAdvance(_text) + 2;
    // Text wider than 360 asks for 360 and the height it needs when wrapped there.
    const int width = qMin(natural, 360);
    return {width, heightForWidth(width)};
}

QSize SelectableText::minimumSizeHint() const {
    return {20, QFontMetrics(font()).height()};
}

void SelectableText::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    update();
}

void SelectableText::changeEvent(QEvent* event) {
    // setBold() and setPointSizeFactor() rely on this to drop layouts made with the former font.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LayoutDirectionChange) {
        _layouts.clear();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void SelectableText::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect area = contentsRect();
    const Layout& layout = layoutFor(area.width());
    p.setPen(style::highContrast() ? palette().color(QPalette::WindowText) : color());
    QList<QTextLayout::FormatRange> selections;
    if (_anchor >= 0 && _cursor >= 0 && _anchor != _cursor) {
        QTextLayout::FormatRange range;
        // A drag may run backwards: anchor 7 and cursor 3 give start 3 and length 4.
        range.start = qMin(_anchor, _cursor);
        range.length = qAbs(_cursor - _anchor);
        range.format.setBackground(palette().color(QPalette::Highlight));
        range.format.setForeground(palette().color(QPalette::HighlightedText));
        selections << range;
    }
    layout.text->draw(&p, area.topLeft(), selections);
}

int SelectableText::positionAt(const QPoint& point) const {
    const QRect area = contentsRect();
    const Layout& layout = layoutFor(area.width());
    const QPointF local = point - area.topLeft();
    for (int i = 0; i < layout.text->lineCount(); ++i) {
        const QTextLine line = layout.text->lineAt(i);
        // A point below the text counts as on the last line, so dragging past the end still
        // selects.
        if (local.y() < line.y() + line.height() || i == layout.text->lineCount() - 1) {
            return line.xToCursor(local.x());
        }
    }
    return 0;
}

void SelectableText::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    _anchor = _cursor = positionAt(event->position().toPoint());
    update();
}

void SelectableText::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) || _anchor < 0) return;
    _cursor = positionAt(event->position().toPoint());
    update();
}

void SelectableText::mouseDoubleClickEvent(QMouseEvent*) {
    selectAll();
}

void SelectableText::selectAll() {
    _anchor = 0;
    _cursor = static_cast<int>(shownText().size());
    update();
}

QString SelectableText::selectedText() const {
    if (_anchor < 0 || _cursor < 0) return {};
    return shownText().mid(qMin(_anchor, _cursor), qAbs(_cursor - _anchor));
}

void SelectableText::copy() const {
    // The marks that keep an outside name in its own direction are not part of it.
    QString selected = selectedText();
    // Each mark is looked for by itself, since a selection may take in only one of them.
    if (selected.startsWith(QChar(0x2068))) selected.remove(0, 1);
    if (selected.endsWith(QChar(0x2069))) selected.chop(1);
    // An empty selection leaves the clipboard as it was.
    if (!selected.isEmpty()) QGuiApplication::clipboard()->setText(selected);
}

void SelectableText::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else {
        QWidget::keyPressEvent(event);
    }
}

void SelectableText::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copyAction = menu.addAction(tr("Copy"), this, [this] { copy(); });
    copyAction->setEnabled(!selectedText().isEmpty());
    menu.addAction(tr("Select All"), this, [this] { selectAll(); });
    // Runs until the menu closes, so the menu and its actions can live on the stack.
    menu.exec(event->globalPos());
}
