#include "platform/tray_facility.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCursor>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QTextDocument>
#include <QtEndian>

#include "platform/desktop_notification.h"
#include "platform/diagnostics.h"
#include "platform/replaceable.h"
#include "platform/tray_host.h"

namespace {

// The images of an icon file, from its directory, when every one is PNG-coded (as ours are):
// decoded here, they keep the toolkit's icon reader out, which tries every image plug-in on
// each embedded PNG (the plug-ins and their libraries loaded for nothing). Empty for any other
// file.
struct IcoImage {
    QSize size;
    qsizetype offset = 0;
    qsizetype length = 0;
};

QList<IcoImage> pngImagesOf(const QByteArray& file) {
    const auto u16 = [&file](qsizetype at) {
        return qFromLittleEndian<quint16>(file.constData() + at);
    };
    const auto u32 = [&file](qsizetype at) {
        return qFromLittleEndian<quint32>(file.constData() + at);
    };
    if (file.size() < 6 || u16(0) != 0 || u16(2) != 1) return {};
    const qsizetype count = u16(4);
    if (count == 0 || file.size() < 6 + 16 * count) return {};
    QList<IcoImage> images;
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        // A width or height of 0 in the directory is 256.
        const int width = uchar(file[entry]) ? uchar(file[entry]) : 256;
        const int height = uchar(file[entry + 1]) ? uchar(file[entry + 1]) : 256;
        const qsizetype length = u32(entry + 8);
        const qsizetype offset = u32(entry + 12);
        if (offset > file.size() || length > file.size() - offset) return {};
        if (!QByteArrayView(file).sliced(offset, length).startsWith("\x89PNG\r\n\x1a\n")) return {};
        images << IcoImage{QSize(width, height), offset, length};
    }
    return images;
}

// Qt makes a platform item for each action of a menu a tray host reads, and deletes it only
// when the action leaves the menu (an event, which needs the application), not when the menu
// goes: emptied first, a menu leaves none.
void retire(std::unique_ptr<QMenu>& menu) {
    if (menu) menu->clear();
    menu.reset();
}

// Reads an icon file only when a size is first asked for, and then only the image of that
// size: an icon file holds many sizes, and a start-up that decodes them all waits for it (the
// toolkit's own icon decodes every image of the file when it is made).
class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(QString path) : _path(std::move(path)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const qint64 key = (qint64(size.width()) << 32) | size.height();
        auto it = _cache.find(key);
        if (it == _cache.end()) it = _cache.insert(key, load(size));
        Q_UNUSED(mode);
        Q_UNUSED(state);
        return *it;
    }
    // A slot that is not square gets the icon in its own shape, centred, not stretched.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QSize size = actualSize(rect.size(), mode, state);
        QRect target(QPoint(), size);
        target.moveCenter(rect.center());
        painter->drawPixmap(target, pixmap(size, mode, state));
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        if (!_shape.isValid()) {
            const QList<IcoImage>& pngs = this->pngs();
            _shape = pngs.isEmpty() ? QImageReader(_path).size() : pngs.first().size;
        }
        return _shape.isValid() ? _shape.scaled(size, Qt::KeepAspectRatio) : size;
    }
    QIconEngine* clone() const override { return new LazyIconEngine(_path); }
    // The sizes the file holds, from its directory: nothing is decoded for them.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        if (_sizes.isEmpty()) {
            for (const IcoImage& png : pngs()) _sizes << png.size;
        }
        if (_sizes.isEmpty()) {
            QImageReader reader(_path);
            for (int i = 0; i < qMax(1, reader.imageCount()); ++i) {
                if (!reader.jumpToImage(i) && i > 0) break;
                if (reader.size().isValid()) _sizes << reader.size();
            }
        }
        return _sizes;
    }

private:
    const QList<IcoImage>& pngs() const {
        if (!_directoryRead) {
            _directoryRead = true;
            QFile file(_path);
            if (_path.endsWith(QLatin1String(".ico"), Qt::CaseInsensitive) &&
                file.open(QIODevice::ReadOnly)) {
                _pngs = pngImagesOf(file.readAll());
            }
        }
        return _pngs;
    }

    // The smallest of the widths at least as large as asked, else the largest.
    static int bestOf(const QList<int>& widths, int wanted) {
        int best = -1;
        int bestWidth = 0;
        for (int i = 0; i < widths.size(); ++i) {
            const int width = widths[i];
            const bool better =
                best < 0 ||
                (bestWidth < wanted ? width > bestWidth : width >= wanted && width < bestWidth);
            if (better) {
                best = i;
                bestWidth = width;
            }
        }
        return best;
    }

    QPixmap load(const QSize& wanted) const {
        QImage image;
        if (const QList<IcoImage>& images = pngs(); !images.isEmpty()) {
            QList<int> widths;
            for (const IcoImage& png : images) widths << png.size.width();
            const IcoImage& png = images[bestOf(widths, wanted.width())];
            QFile file(_path);
            if (file.open(QIODevice::ReadOnly) && file.seek(png.offset)) {
                QByteArray bytes = file.read(png.length);
                QBuffer buffer(&bytes);
                // Told the format and kept from guessing: no plug-in is asked about it.
                QImageReader reader(&buffer, "png");
                reader.setAutoDetectImageFormat(false);
                image = reader.read();
            }
        } else {
            QImageReader reader(_path);
            QList<int> widths;
            for (int i = 0; i < qMax(1, reader.imageCount()); ++i) {
                if (!reader.jumpToImage(i)) break;
                widths << reader.size().width();
            }
            QImageReader one(_path);
            if (const int best = bestOf(widths, wanted.width()); best > 0) one.jumpToImage(best);
            image = one.read();
        }
        return QPixmap::fromImage(
            image.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    QString _path;
    QSize _shape;  // the image's own size, for its aspect ratio
    QList<QSize> _sizes;
    mutable bool _directoryRead = false;
    mutable QList<IcoImage> _pngs;
    mutable QHash<qint64, QPixmap> _cache;
};
}  // namespace

// Assets are packaged as resources under the same path.
QIcon assetIcon(const QString& path) {
    return QIcon(new LazyIconEngine(QStringLiteral(":/") + path));
}

TrayFacility& TrayFacility::instance() {
    return Replaceable<TrayFacility, QtTrayFacility>::instance();
}

void TrayFacility::setInstance(std::unique_ptr<TrayFacility> facility) {
    Replaceable<TrayFacility, QtTrayFacility>::setInstance(std::move(facility));
}

QtTrayFacility::QtTrayFacility() = default;
QtTrayFacility::~QtTrayFacility() {
    retire(_menu);
}

bool QtTrayFacility::initIcon(const QString& iconPath, const QString&, const QString& tooltip) {
    _iconPath = iconPath;
    _tooltip = tooltip;
    if (_icon) {
        _icon->setIcon(assetIcon(iconPath));
        _icon->setToolTip(shownAsTyped(tooltip));
        _icon->show();
        return true;
    }
    if (!_hostWatch) {
        _hostWatch = std::make_unique<QTimer>();
        QObject::connect(_hostWatch.get(), &QTimer::timeout, _hostWatch.get(), [this] {
            if (!trayHostPresent()) return;
            _hostWatch->stop();
            makeIcon();
        });
    }
    if (!trayHostKnown()) {
        // Decided when the panel has answered, not by waiting for it here.
        whenTrayHostKnown(_hostWatch.get(), [this] {
            if (!_icon) initIcon(_iconPath, QString(), _tooltip);
        });
        return false;
    }
    if (trayHostPresent()) {
        makeIcon();
        return true;
    }
    // No panel yet (at sign-in the program and the panel race): the icon comes with it.
    qCDebug(lcTray).noquote() << "tray host: none yet, watching for one";
    _hostWatch->start(kHostWatchMs);
    return false;
}

void QtTrayFacility::makeIcon() {
    // Asked as the toolkit asks when it chooses its D-Bus icon, at the same moment.
    _onStatusNotifierHost = trayIsStatusNotifierHost();
    qCDebug(lcTray).noquote() << "tray host:"
                              << (_onStatusNotifierHost ? "StatusNotifierItem on D-Bus"
                                                        : "the system's tray");
    _icon = std::make_unique<QSystemTrayIcon>();
    QObject::connect(_icon.get(), &QSystemTrayIcon::activated, _icon.get(),
                     [this](QSystemTrayIcon::ActivationReason reason) {
                         if (!_handler) return;
                         switch (reason) {
                             case QSystemTrayIcon::Trigger:
                                 // At once: Windows and an XEmbed tray report a double click
                                 // as this click and then the double click, which adds
                                 // nothing to what the click did.
                                 _handler(QStringLiteral("click"));
                                 break;
                             case QSystemTrayIcon::Context:
                                 _handler(QStringLiteral("right-click"));
                                 break;
                             case QSystemTrayIcon::DoubleClick:
                                 _handler(QStringLiteral("double-click"));
                                 break;
                             case QSystemTrayIcon::MiddleClick:
                                 _handler(QStringLiteral("middle-click"));
                                 break;
                             default:
                                 break;
                         }
                     });
    QObject::connect(_icon.get(), &QSystemTrayIcon::messageClicked, _icon.get(), [this] {
        if (_handler) _handler(QStringLiteral("message-click"));
    });
    if (_menu) _icon->setContextMenu(_menu.get());
    _icon->setIcon(assetIcon(_iconPath));
    _icon->setToolTip(shownAsTyped(_tooltip));
    _icon->show();
}

QString QtTrayFacility::shownAsTyped(const QString& text) {
    // Windows shows tray texts as they are; Qt's own tooltips and balloons, and the desktop
    // services on Linux, take anything that looks like markup as markup. Our texts carry
    // names from the engine and its clients: they must show as typed.
    if (QGuiApplication::platformName() == QLatin1String("windows") || !Qt::mightBeRichText(text))
        return text;
    return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

void QtTrayFacility::setIcon(const QString& iconPath) {
    _iconPath = iconPath;
    if (_icon) _icon->setIcon(assetIcon(iconPath));
}

void QtTrayFacility::setToolTip(const QString& tooltip) {
    _tooltip = tooltip;
    if (_icon) _icon->setToolTip(shownAsTyped(tooltip));
}

void QtTrayFacility::setContextMenu(const QList<TrayMenuEntry>& entries) {
    auto menu = std::make_unique<QMenu>();
    for (const TrayMenuEntry& entry : entries) {
        QAction* action = menu->addAction(entry.label);
        action->setEnabled(entry.enabled);
        QObject::connect(action, &QAction::triggered, action, [entry] {
            if (entry.action) entry.action(entry);
        });
    }
    // Attached to the icon, the menu is what a D-Bus host reads and shows, and what Windows
    // and an XEmbed tray open on a right click themselves.
    if (_icon) _icon->setContextMenu(menu.get());
    // The menu outlives the application (this facility is static), so it is emptied while the
    // application can still free what Qt made for it.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, menu.get(),
                     [shown = menu.get()] { shown->clear(); });
    retire(_menu);
    _menu = std::move(menu);
}

void QtTrayFacility::popUpContextMenu() {
    // The right click that asks for this has opened the attached menu already (Windows,
    // XEmbed: as this very menu; a D-Bus host: its own copy): it is opened here only where
    // nothing did, and never over a D-Bus host's.
    if (!_menu || _onStatusNotifierHost) return;
    QTimer::singleShot(0, _menu.get(), [menu = _menu.get()] {
        if (!menu->isVisible()) menu->popup(QCursor::pos());
    });
}

bool QtTrayFacility::onStatusNotifierHost() const {
    return _onStatusNotifierHost;
}

void QtTrayFacility::remove() {
    if (_hostWatch) _hostWatch->stop();
    if (_icon) _icon->hide();
}

void QtTrayFacility::setEventHandler(std::function<void(const QString&)> handler) {
    _handler = std::move(handler);
}

void QtTrayFacility::showMessage(const QString& title, const QString& text) {
    // The desktop's notification service where there is one: the toolkit's own way there
    // offers no action, so a click on the notification would do nothing.
    const auto clicked = [this] {
        if (_handler) _handler(QStringLiteral("message-click"));
    };
    const auto balloon = [this, title, text] {
        if (_icon && QSystemTrayIcon::supportsMessages())
            _icon->showMessage(title, shownAsTyped(text), QSystemTrayIcon::Information, 4000);
    };
    if (!showDesktopNotification(title, text, clicked, balloon)) balloon();
}

QRect QtTrayFacility::geometry() const {
    return _icon ? _icon->geometry() : QRect();
}

bool QtTrayFacility::isAvailable() const {
    // What is known at the moment it matters (closing the window): the toolkit's own answer
    // would wait for the panel, which may never answer.
    return trayHostPresent();
}

void QtTrayFacility::whenKnown(std::function<void()> then) {
    whenTrayHostKnown(qApp, std::move(then));
}
