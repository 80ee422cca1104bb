/*
 * Shows one message at a time at the foot of a window and closes it after a while. The notice is a
 * direct child of the window, found again by its object name, and it filters the window's events
 * to keep its place when the size changes. Closing deletes it.
 */
#include "ui/commons/notice.h"

#include "ui/commons/accessibility.h"
#include "ui/commons/style.h"

#include <QEvent>
#include <QTimer>

namespace {
const char* const kName = "transientNotice";
}

Notice::Notice(QWidget* window) : QLabel(window) {
    installAccessibility();
    // Otherwise a reader keeps the interface made while QLabel's constructor ran.
    renewAccessibleInterface(this);  // an alert, not the label it is built on
    setObjectName(QLatin1String(kName));
    setWordWrap(true);
    // Carries texts from the engine: never read as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (style::highContrast()) {
        // The system's tooltip colours: a note over the window, as a tooltip is.
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::ToolTipBase);
        setForegroundRole(QPalette::ToolTipText);
        setFrameShape(QFrame::Box);
        setMargin(10);
    } else {
        style::follow(this, [this] {
            setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2;"
                                         " border-radius: 8px; padding: 10px 14px; }")
                              .arg(style::css(style::colors().noticeBackground),
                                   style::css(style::colors().noticeText)));
        });
    }
    setAttribute(Qt::WA_DeleteOnClose);
    window->installEventFilter(this);
}

Notice* Notice::current(QWidget* host) {
    return host ? host->window()->findChild<Notice*>(QLatin1String(kName),
                                                     Qt::FindDirectChildrenOnly)
                : nullptr;
}

Notice* Notice::show(QWidget* host, const QString& text, int ms) {
    if (!host) return nullptr;
    if (Notice* old = current(host)) {
        // `deleteLater` leaves the old notice a child of the window until the event loop runs;
        // without its name `current` can no longer find it in place of the new one.
        old->setObjectName(QString());
        old->deleteLater();
    }
    auto* notice = new Notice(host->window());
    notice->setText(text);
    // After `setText`, because the height depends on the text.
    notice->place();
    // Named in full because the static `show` hides the inherited one.
    notice->QLabel::show();
    notice->raise();
    announce(host, text);
    // With the notice as context, the timer does nothing if a newer one has replaced it by then.
    QTimer::singleShot(ms, notice, &QWidget::close);
    return notice;
}

// In a window of 400 by 300, a text 50 high at width 360 goes to x 20, y 234.
void Notice::place() {
    QWidget* window = parentWidget();
    const int width = window->width() - 40;
    setFixedWidth(width);
    const int height = heightForWidth(width);
    setGeometry(20, window->height() - height - 16, width, height);
}

bool Notice::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) place();
    return QLabel::eventFilter(watched, event);
}
