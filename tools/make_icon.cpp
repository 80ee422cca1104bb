// Packs the program's symbol into Windows icon files holding every size from 16 to 256
// pixels (PNG entries), so that the tray icon stays sharp at any display scaling:
//   make-icon SYMBOL.svg OUT_START.ico OUT_STOP.ico
// The second file is the greyed form shown while the engine is stopped.
//   make-icon --hicolor SYMBOL.svg FOLDER NAME
// writes FOLDER/NxN/apps/NAME.png at the sizes of the freedesktop icon theme.
//   make-icon --side SYMBOL.svg OUT.bmp
// writes the picture at the side of the Windows installer's first and last pages (164 x 314,
// 24-bit, as NSIS wants it): packaging/windows/installer-side.bmp.
#include <QDir>
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <cstdio>

namespace {

QByteArray png(QSvgRenderer& renderer, int size, bool grey) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    if (grey) {
        for (int y = 0; y < size; ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < size; ++x) {
                const int g = qGray(line[x]) * 3 / 4 + 40;
                line[x] = qRgba(g, g, g, qAlpha(line[x]));
            }
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

bool writeIco(QSvgRenderer& renderer, const QString& path, bool grey) {
    const int sizes[] = {16, 20, 24, 32, 40, 48, 64, 96, 128, 256};
    const int count = int(std::size(sizes));
    QByteArray header(6 + 16 * count, '\0');
    QByteArray images;
    auto* h = reinterpret_cast<uchar*>(header.data());
    qToLittleEndian<quint16>(1, h + 2);  // an icon file
    qToLittleEndian<quint16>(count, h + 4);
    for (int i = 0; i < count; ++i) {
        const QByteArray data = png(renderer, sizes[i], grey);
        uchar* e = h + 6 + 16 * i;
        e[0] = uchar(sizes[i] == 256 ? 0 : sizes[i]);
        e[1] = e[0];
        qToLittleEndian<quint16>(1, e + 4);   // planes
        qToLittleEndian<quint16>(32, e + 6);  // bits per pixel
        qToLittleEndian<quint32>(quint32(data.size()), e + 8);
        qToLittleEndian<quint32>(quint32(header.size() + images.size()), e + 12);
        images += data;
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(header + images) == header.size() + images.size();
}

bool writeThemeSizes(QSvgRenderer& renderer, const QString& folder, const QString& name) {
    for (const int size : {16, 22, 24, 32, 48, 64, 96, 128, 256}) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        QFile file(QStringLiteral("%1/%2.png").arg(dir, name));
        if (!QDir().mkpath(dir) || !file.open(QIODevice::WriteOnly) ||
            file.write(png(renderer, size, false)) <= 0) {
            std::fprintf(stderr, "make-icon: cannot write %s\n", qPrintable(file.fileName()));
            return false;
        }
    }
    return true;
}

}  // namespace

bool writeSide(QSvgRenderer& renderer, const QString& path) {
    QImage image(164, 314, QImage::Format_RGB32);
    image.fill(QColor(0x38, 0xA3, 0xA3));  // the program's accent
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The symbol on a white disc, a third of the way down.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(22, 62, 120, 120));
    renderer.render(&painter, QRectF(42, 82, 80, 80));
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888).save(path, "BMP");
}

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--side") == 0) {
        QSvgRenderer renderer(QString::fromLocal8Bit(argv[2]));
        return renderer.isValid() && writeSide(renderer, QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    }
    if (argc == 5 && qstrcmp(argv[1], "--hicolor") == 0) {
        QSvgRenderer renderer(QString::fromLocal8Bit(argv[2]));
        return renderer.isValid() && writeThemeSizes(renderer, QString::fromLocal8Bit(argv[3]),
                                                     QString::fromLocal8Bit(argv[4]))
                   ? 0
                   : 1;
    }
    if (argc != 4) {
        std::fprintf(stderr,
                     "usage: make-icon SYMBOL.svg OUT_START.ico OUT_STOP.ico\n"
                     "       make-icon --hicolor SYMBOL.svg FOLDER NAME\n"
                     "       make-icon --side SYMBOL.svg OUT.bmp\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) return 1;
    return writeIco(renderer, QString::fromLocal8Bit(argv[2]), false) &&
                   writeIco(renderer, QString::fromLocal8Bit(argv[3]), true)
               ? 0
               : 1;
}
