#include "ui/pages/monitoring/failure_lines.h"

#include "services/core.h"
#include "ui/display_texts.h"

namespace {
const QColor kFailure{0xB0, 0x3A, 0x2E};
}

FailureLines::FailureLines(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("failureLines"));
    setWordWrap(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setContentsMargins(20, 8, 20, 10);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, kFailure);
    setPalette(p);
    connect(&Core::instance(), &Core::monitoringProblemChanged, this, &FailureLines::refresh);
    refresh();
}

void FailureLines::refresh() {
    QStringList lines;
    const QString problem = Core::instance().monitoringProblem();
    if (!problem.isEmpty()) lines << displayText(QStringLiteral("StatusUnreadable")).arg(problem);
    setText(lines.join(QLatin1Char('\n')));
    setVisible(!lines.isEmpty());
}
