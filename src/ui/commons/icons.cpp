/*
 * Paints an icon kind in a colour: the kind gives a resource name, the SVG text is read and its
 * ink recoloured, and the parsed result is rendered into a rectangle. The engine behind `makeIcon`
 * and the `IconView` widget both end in `paintIcon`, so they share its renderers. The source texts
 * and the renderers stay in function-local tables that are never emptied and have no lock, so
 * painting must stay on one thread.
 */
#include "ui/commons/icons.h"

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <memory>

#include "ui/commons/accessibility.h"
#include "ui/commons/style.h"

namespace {

QString fileName(IconKind kind) {
    switch (kind) {
        case IconKind::bulletedList:
            return QStringLiteral("bulleted_list");
        case IconKind::checklist:
            return QStringLiteral("checklist");
        case IconKind::information:
            return QStringLiteral("information");
        case IconKind::gear:
            return QStringLiteral("gear");
        case IconKind::computer:
            return QStringLiteral("computer");
        case IconKind::link:
            return QStringLiteral("link");
        case IconKind::twoWayArrows:
            return QStringLiteral("two_way_arrows");
        case IconKind::refresh:
            return QStringLiteral("refresh");
        case IconKind::power:
            return QStringLiteral("power");
    }
    return {};
}

// The drawings use #000000 for their ink; each use recolours it.
QByteArray svgSource(IconKind kind, const QColor& color) {
    static QHash<int, QByteArray> sources;
    auto it = sources.find(int(kind));
    // A file that does not open is remembered as empty too: it is not tried again, and its icon
    // paints nothing.
    if (it == sources.end()) {
        QFile file(QStringLiteral(":/assets/icons/%1.svg").arg(fileName(kind)));
        it = sources.insert(int(kind),
                            file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    QByteArray svg = *it;
    // `replace` works on a copy, so the remembered source keeps its black ink for the next colour.
    // HexRgb leaves the alpha out; `paintIcon` applies it as opacity.
    return svg.replace("#000000", color.name(QColor::HexRgb).toLatin1());
}

void paintIcon(QPainter& painter, const QRectF& rect, IconKind kind, const QColor& color) {
    // Parsed once per icon and colour; a list of many entries paints the same few.
    static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    // For `refresh` in (0x2B, 0x7D, 0x7D) the key is "7#2b7d7d". Without the alpha in it, a
    // disabled icon uses the same renderer as an enabled one.
    const QString key = QString::number(int(kind)) + color.name(QColor::HexRgb);
    auto it = renderers.find(key);
    if (it == renderers.end())
        it = renderers.insert(key, std::make_shared<QSvgRenderer>(svgSource(kind, color)));
    painter.save();
    // Multiplied, so that a fade already set on the painter is kept: 0.5 there and an alpha of
    // 0.35 give 0.175.
    painter.setOpacity(painter.opacity() * color.alphaF());
    (*it)->render(&painter, rect);
    painter.restore();
}

class SvgIconEngine : public QIconEngine {
public:
    SvgIconEngine(IconKind kind, QColor color) : _kind(kind), _color(color) {}
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        QColor c = _color;
        // This replaces the colour's own alpha; the other modes look the same.
        if (mode == QIcon::Disabled) c.setAlphaF(0.35);
        paintIcon(*painter, rect, _kind, c);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pm(size);
        // A new pixmap's content is undefined, and the drawing covers only part of it.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        paint(&p, QRect(QPoint(), size), mode, state);
        return pm;
    }
    QIconEngine* clone() const override { return new SvgIconEngine(_kind, _color); }

private:
    IconKind _kind;
    QColor _color;
};

}  // namespace

// The colour is fixed here: after a change of scheme the caller has to make the icon again. The
// QIcon owns the engine.
QIcon makeIcon(IconKind kind, const QColor& color) {
    return QIcon(new SvgIconEngine(kind, color));
}

// Keeps the role, not a colour: it is looked up at each paint, so a change of scheme needs only a
// repaint.
IconView::IconView(IconKind kind, style::Role color, int size, QWidget* parent)
    : QWidget(parent), _kind(kind), _color(color) {
    installAccessibility();
    setProperty("accessibleDecoration", true);  // beside a text that says it all
    setFixedSize(size, size);
    setAttribute(Qt::WA_TranslucentBackground);
}

void IconView::setColor(style::Role color) {
    _color = color;
    update();
}

void IconView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    paintIcon(p, rect(), _kind, style::pick(color(), this, QPalette::WindowText));
}
