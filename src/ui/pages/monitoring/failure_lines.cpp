#include "ui/pages/monitoring/failure_lines.h"

#include "ui/failure_board.h"

namespace {
const QColor kFailure{0xB0, 0x3A, 0x2E};
}

FailureLines::FailureLines(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("failureLines"));
    setWordWrap(true);
    // Carries texts from the engine: never read as markup.
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setContentsMargins(20, 8, 20, 10);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, kFailure);
    setPalette(p);
    connect(&FailureBoard::instance(), &FailureBoard::changed, this, &FailureLines::refresh);
    refresh();
}

void FailureLines::refresh() {
    const QStringList lines = FailureBoard::instance().lines();
    setText(lines.join(QLatin1Char('\n')));
    setVisible(!lines.isEmpty());
}
