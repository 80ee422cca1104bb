#include "ui/commons/accessibility.h"
#include "ui/pages/monitoring/failure_lines.h"

#include "ui/commons/style.h"
#include "ui/failure_board.h"

FailureLines::FailureLines(QWidget* parent) : QLabel(parent) {
    installAccessibility();
    renewAccessibleInterface(this);  // an alert, not the label it is built on
    setObjectName(QStringLiteral("failureLines"));
    setWordWrap(true);
    // Carries texts from the engine: never read as markup.
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setContentsMargins(20, 8, 20, 10);
    style::follow(this, [this] {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, style::colors().failure);
        setPalette(p);
    });
    connect(&FailureBoard::instance(), &FailureBoard::changed, this, &FailureLines::refresh);
    // Failures from before this page was built were told when they came.
    _said = FailureBoard::instance().lines();
    refresh();
}

void FailureLines::setCompact(bool compact) {
    _compact = compact;
    setWordWrap(!compact);
    refresh();
}

void FailureLines::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    if (_compact) refresh();  // cut anew to the new width
}

void FailureLines::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (hasFocus()) style::drawFocusFrame(this, 6);
}

void FailureLines::refresh() {
    const QStringList lines = FailureBoard::instance().lines();
    const QString whole = lines.join(QLatin1Char('\n'));
    // A new failure is said at once: it is what tells the user that something went wrong.
    QStringList news;
    for (const QString& line : lines) {
        if (!_said.contains(line)) news << line;
    }
    _said = lines;
    if (!_compact) {
        setText(whole);
    } else {
        const int room = qMax(40, contentsRect().width());
        QStringList cut;
        for (const QString& line : lines)
            cut << fontMetrics().elidedText(line.section(QLatin1Char('\n'), 0, 0), Qt::ElideRight,
                                            room);
        setText(cut.join(QLatin1Char('\n')));
        setToolTip(whole);
        // Read whole, once: the cut lines are for the eye.
        setAccessibleName(whole);
    }
    setVisible(!lines.isEmpty());
    setFocusPolicy(lines.isEmpty() ? Qt::NoFocus : Qt::TabFocus);
    for (const QString& line : std::as_const(news)) announce(this, line, Announcement::failure);
}
