#include "ui/commons/style.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "platform/color_scheme.h"
#include "platform/contrast.h"
#include "platform/display.h"

namespace style {

namespace {
std::optional<bool> g_highContrast;
std::optional<qreal> g_textScale;
std::optional<QString> g_systemStyle;  // the style the application started with
bool g_dark = false;

// Tells the followed looks that the scheme changed; a look goes with its owner.
class SchemeSignal : public QObject {
    Q_OBJECT
public:
    static SchemeSignal& instance() {
        // Never deleted, so followers can still disconnect from it late in the shutdown.
        static auto* signal = new SchemeSignal;
        return *signal;
    }

signals:
    void changed();
};

// Each window's frame (its title bar, where the system draws one) in the scheme, from the
// moment it is shown.
class TitleBars : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter sits on the application and sees the events of all its objects, so the cheap
        // test of the type comes first.
        if (event->type() == QEvent::Show) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->isWindow() && widget->windowHandle())
                setTitleBarDark(widget->windowHandle(), g_dark);
        }
        // Only watches: the event goes on to its receiver.
        return false;
    }
};

void applyPalette() {
    const Colors& c = colors();
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, c.page);
    palette.setColor(QPalette::Base, c.surface);
    palette.setColor(QPalette::AlternateBase, c.page);
    palette.setColor(QPalette::Button, c.topBar);
    palette.setColor(QPalette::ToolTipBase, c.surface);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                      QPalette::ToolTipText, QPalette::BrightText})
        palette.setColor(role, c.text);
    palette.setColor(QPalette::PlaceholderText, c.hint);
    palette.setColor(QPalette::Highlight, c.accent);
    palette.setColor(QPalette::HighlightedText, c.onAccent);
    palette.setColor(QPalette::Link, c.accentText);
    palette.setColor(QPalette::Light, c.surface.lighter(120));
    palette.setColor(QPalette::Midlight, c.topBar);
    palette.setColor(QPalette::Mid, c.divider);
    palette.setColor(QPalette::Dark, c.switchOffThumb);
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0, 90));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, c.disabledButtonText);
    if (!g_systemStyle) g_systemStyle = QApplication::style()->name();
    tellToolkitScheme(g_dark);
    const QString wanted = applicationStyleFor(g_dark, *g_systemStyle);
    if (!wanted.isEmpty() &&
        QApplication::style()->name().compare(wanted, Qt::CaseInsensitive) != 0)
        QApplication::setStyle(wanted);
    QApplication::setPalette(palette);
}
}  // namespace

// The fields must stand in the order in which `Colors` declares them. A fourth number is the alpha
// out of 255: the notice's 235 is about 92% opaque.
const Colors& lightColors() {
    static const Colors c{
        .page = QColor(0xFD, 0xFD, 0xFD),
        .surface = QColor(0xFF, 0xFF, 0xFF),
        .topBar = QColor(0xE6, 0xE6, 0xE6),
        .ink = QColor(0x00, 0x00, 0x00),
        .text = QColor(0x22, 0x22, 0x22),
        .secondaryText = QColor(0x6B, 0x6B, 0x6B),
        .selectedPage = QColor(0x22, 0x22, 0x22),
        .unselectedPage = QColor(0x6B, 0x6B, 0x6B),
        .accent = QColor(0x2B, 0x7D, 0x7D),
        .onAccent = QColor(0xFF, 0xFF, 0xFF),
        .accentHover = QColor(0x24, 0x6B, 0x6B),
        .accentPressed = QColor(0x1F, 0x5E, 0x5E),
        .accentText = QColor(0x2B, 0x7D, 0x7D),
        .accentTint = QColor(0xD6, 0xEC, 0xEC),
        .quietButton = QColor(0x6B, 0x6B, 0x6B),
        .onQuietButton = QColor(0xFF, 0xFF, 0xFF),
        .divider = QColor(0xDB, 0xDB, 0xDB),
        .hint = QColor(0x76, 0x76, 0x76),
        .fieldBorder = QColor(0x33, 0x33, 0x33),
        .shownFieldBorder = QColor(0x8A, 0x8A, 0x8A),
        .switchOffTrack = QColor(0xE6, 0xE6, 0xE6),
        .switchOffTrackMarked = QColor(0xD2, 0xD2, 0xD2),
        .switchOffThumb = QColor(0x6E, 0x6E, 0x6E),
        .outline = QColor(0, 0, 0, 40),
        .focusFrame = QColor(0x22, 0x5F, 0x5F),
        .focusOnAccent = QColor(0x0B, 0x26, 0x26),
        .failure = QColor(0xB0, 0x3A, 0x2E),
        .noticeBackground = QColor(0x22, 0x22, 0x22, 235),
        .noticeText = QColor(0xFF, 0xFF, 0xFF),
        .menuHover = QColor(0xE6, 0xF3, 0xF3),
        .menuHoverText = QColor(0x1F, 0x6B, 0x6B),
        .disabledButton = QColor(0xE0, 0xE0, 0xE0),
        .disabledButtonText = QColor(0xA0, 0xA0, 0xA0),
    };
    return c;
}

// The counterpart of `lightColors`: a colour added to one table needs its entry in the other. The
// outline is translucent white here, black there.
const Colors& darkColors() {
    static const Colors c{
        .page = QColor(0x1F, 0x21, 0x24),
        .surface = QColor(0x2A, 0x2C, 0x30),
        .topBar = QColor(0x2E, 0x30, 0x35),
        .ink = QColor(0xE8, 0xE8, 0xE8),
        .text = QColor(0xE8, 0xE8, 0xE8),
        .secondaryText = QColor(0xA0, 0xA4, 0xAA),
        .selectedPage = QColor(0xF2, 0xF2, 0xF2),
        .unselectedPage = QColor(0xA0, 0xA4, 0xAA),
        .accent = QColor(0x5C, 0xC8, 0xC8),
        .onAccent = QColor(0x0F, 0x20, 0x20),
        .accentHover = QColor(0x7A, 0xD6, 0xD6),
        .accentPressed = QColor(0x4B, 0xB3, 0xB3),
        .accentText = QColor(0x5C, 0xC8, 0xC8),
        .accentTint = QColor(0x2F, 0x4A, 0x4B),
        .quietButton = QColor(0xA0, 0xA4, 0xAA),
        .onQuietButton = QColor(0x1F, 0x21, 0x24),
        .divider = QColor(0x3A, 0x3D, 0x42),
        .hint = QColor(0x9A, 0x9E, 0xA4),
        .fieldBorder = QColor(0xA0, 0xA4, 0xAA),
        .shownFieldBorder = QColor(0x7D, 0x82, 0x8A),
        .switchOffTrack = QColor(0x3E, 0x41, 0x47),
        .switchOffTrackMarked = QColor(0x47, 0x4A, 0x50),
        .switchOffThumb = QColor(0xA8, 0xAC, 0xB2),
        .outline = QColor(0xFF, 0xFF, 0xFF, 60),
        .focusFrame = QColor(0x8F, 0xE0, 0xE0),
        .focusOnAccent = QColor(0x0F, 0x20, 0x20),
        .failure = QColor(0xFF, 0x8A, 0x7A),
        .noticeBackground = QColor(0xE8, 0xE8, 0xE8, 240),
        .noticeText = QColor(0x1A, 0x1A, 0x1A),
        .menuHover = QColor(0x23, 0x48, 0x4A),
        .menuHoverText = QColor(0x8F, 0xE0, 0xE0),
        .disabledButton = QColor(0x3A, 0x3D, 0x42),
        .disabledButtonText = QColor(0x7A, 0x7E, 0x84),
    };
    return c;
}

// The reference stays valid but does not switch: after a change of scheme it still names the old
// table, so ask again at each use.
const Colors& colors() {
    return g_dark ? darkColors() : lightColors();
}

// A role is a pointer to a member of `Colors`: `&Colors::ink` gives black in the light table and
// (0xE8, 0xE8, 0xE8) in the dark one.
QColor color(Role role) {
    return colors().*role;
}

bool dark() {
    return g_dark;
}

void setDark(bool dark) {
    if (g_dark == dark) return;
    g_dark = dark;
    if (highContrast()) return;  // the system's palette draws everything
    applyPalette();
    emit SchemeSignal::instance().changed();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // Qt tells a new application palette to the widgets inside windows but not to the
        // windows themselves, whose children inherit from them: what the style draws with
        // the palette (scroll bars) would keep the scheme the window was made in.
        QEvent paletteChanged(QEvent::ApplicationPaletteChange);
        QApplication::sendEvent(window, &paletteChanged);
        if (window->windowHandle()) setTitleBarDark(window->windowHandle(), dark);
        window->update();
        for (QWidget* child : window->findChildren<QWidget*>()) child->update();
    }
}

// Runs `apply` now and at each change of scheme until `owner` is destroyed, so `apply` may hold a
// plain pointer to it. Each call adds a connection: call it once for each look.
void follow(QObject* owner, const std::function<void()>& apply) {
    apply();
    QObject::connect(&SchemeSignal::instance(), &SchemeSignal::changed, owner, apply);
}

bool highContrast() {
    if (!g_highContrast) g_highContrast = highContrastOn();
    return *g_highContrast;
}

// Reaches only what asks afterwards: a notice, for one, chooses its look when it is made.
void setHighContrastForTesting(bool on) {
    g_highContrast = on;
}

qreal textScale() {
    if (!g_textScale) g_textScale = systemTextScale(QApplication::font().pointSizeF());
    return *g_textScale;
}

void setTextScaleForTesting(qreal scale) {
    g_textScale = scale;
}

void setSystemStyleForTesting(const QString& name) {
    g_systemStyle = name;
    QApplication::setStyle(name);
    applyPalette();
}

int scaled(int length) {
    // At a text scale of 1.25, a length of 16 becomes 20.
    return qRound(length * textScale());
}

// May be called again: the kept scale stops the font from growing twice, the filter and the timer
// are made once, and a watch already followed is not connected again.
void applyApplicationLook() {
    const qreal scale = textScale();  // read from the system's font before ours replaces it
    QFont font = QApplication::font();
    font.setPointSizeF(10.5 * scale);
    QApplication::setFont(font);
    if (highContrast()) return;
    ColorSchemeWatch& watch = ColorSchemeWatch::instance();
    // Set directly: `setDark` returns at once when nothing changes, so a light system, which
    // matches the flag's first value, would never get our palette.
    g_dark = watch.dark();
    applyPalette();
    static TitleBars* titleBars = nullptr;
    if (!titleBars) {
        titleBars = new TitleBars;
        qApp->installEventFilter(titleBars);
    }
    static QPointer<ColorSchemeWatch> followed;
    // The pointer clears itself when its watch is destroyed, so a new watch at the same address is
    // not taken for the old one.
    if (followed == &watch) return;
    if (!followed) {
        // Its D-Bus connection and Windows' wait object go before the toolkit does.
        qAddPostRoutine([] { ColorSchemeWatch::setInstance(nullptr); });
    }
    followed = &watch;
    // The system's setting comes from another process, which may send a flood: the window is
    // restyled at once for one change, and at most once a frame for many, the latest winning
    // (read from the watch followed then: a replaced one is gone).
    static QElapsedTimer since;
    static QTimer* pending = nullptr;
    const auto restyle = [] {
        // Restarted at each restyle, so the gap is measured from the last one.
        since.start();
        if (followed) setDark(followed->dark());
    };
    if (!pending) {
        pending = new QTimer(titleBars);
        pending->setSingleShot(true);
        QObject::connect(pending, &QTimer::timeout, titleBars, restyle);
    }
    QObject::connect(&watch, &ColorSchemeWatch::changed, titleBars, [restyle] {
        // The waiting restyle will read the newest value itself, so this change needs nothing
        // more.
        if (pending->isActive()) return;
        // An invalid timer means that nothing was restyled yet. Were the gap 16 ms, a change 5 ms
        // after a restyle would wait 11 ms, and one after 20 ms would go through at once.
        if (!since.isValid() || since.elapsed() >= kRestyleGapMs) {
            restyle();
        } else {
            pending->start(int(kRestyleGapMs - since.elapsed()));
        }
    });
}

// `name()` drops the alpha, so only opaque colours use it. The light notice background becomes
// "rgba(34, 34, 34, 235)", with the alpha from 0 to 255 as Qt's style sheets take it.
QString css(const QColor& color) {
    return color.alpha() == 255 ? color.name()
                                : QStringLiteral("rgba(%1, %2, %3, %4)")
                                      .arg(color.red())
                                      .arg(color.green())
                                      .arg(color.blue())
                                      .arg(color.alpha());
}

// The colours are those of this moment; ask for the sheet again when the scheme changes. With
// focus the border grows by 1px and the padding shrinks by 1px (1 + 6 and 2 + 5, 1 + 10 and 2 +
// 9), so the text does not jump.
QString textField() {
    const Colors& c = colors();
    return QStringLiteral(
               "QLineEdit { background: %1; border: 1px solid %2; border-radius: 10px;"
               " padding: 6px 10px; color: %3; selection-background-color: %4;"
               " selection-color: %5; }"
               "QLineEdit:focus { border: 2px solid %6; padding: 5px 9px; }")
        .arg(css(c.surface), css(c.fieldBorder), css(c.text), css(c.accent), css(c.onAccent),
             css(c.focusFrame));
}

QString elevatedButton() {
    const Colors& c = colors();
    return QStringLiteral(
               "QPushButton { background: %1; color: %2; border: none; border-radius: 7px;"
               " padding: 6px 16px; font-weight: 600; }"
               "QPushButton:hover { background: %3; }"
               "QPushButton:pressed { background: %4; }"
               "QPushButton:focus { outline: none; border: 2px solid %5; }"
               "QPushButton:disabled, QPushButton[held=\"true\"] { background: %6; color: %7; }"
               "QPushButton[held=\"true\"]:focus { border: 2px solid %8; }")
        .arg(css(c.accent), css(c.onAccent), css(c.accentHover), css(c.accentPressed),
             css(c.focusOnAccent), css(c.disabledButton), css(c.disabledButtonText),
             css(c.focusFrame));
}

// In high contrast an empty sheet leaves the drawing to the system's style and palette.
QString sheet(const QString& ours) {
    return highContrast() ? QString() : ours;
}

// Without a widget there is no palette to ask, so our colour is returned even in high contrast.
QColor pick(const QColor& ours, const QWidget* widget, int paletteRole) {
    if (!highContrast() || !widget) return ours;
    return widget->palette().color(QPalette::ColorRole(paletteRole));
}

void drawFocusFrame(QWidget* widget, qreal radius) {
    drawFocusFrame(widget, widget->rect(), radius);
}

void drawFocusFrame(QWidget* widget, const QRect& rect, qreal radius) {
    QPainter p(widget);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(
        highContrast() ? widget->palette().color(QPalette::Highlight) : colors().focusFrame, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect).adjusted(1, 1, -1, -1), radius, radius);
}

}  // namespace style

#include "style.moc"
