#pragma once

#include "screens_guard.h"

#include <QColor>
#include <QTextLayout>
#include <QWidget>

#include "ui/commons/style.h"

// A text that wraps anywhere (long words too), can be cut after a number of lines with an
// ellipsis, and can be selected with the mouse and copied. Lighter than a rich-text label:
// a list of many entries lays out fast.
class SelectableText : public QWidget {
    Q_OBJECT
public:
    explicit SelectableText(const QString& text = {}, QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return _text; }
    // What is drawn: the text, or its cut form with an ellipsis.
    QString shownText() const;
    // One of the scheme's colours.
    void setColor(style::Role color);
    QColor color() const { return style::color(_color); }
    void setBold(bool bold);
    void setPointSizeFactor(qreal factor);
    // 0: no limit.
    void setMaxLines(int lines);
    void setAlignment(Qt::Alignment alignment);
    int lineCount() const;
    // Read as part of what holds it (a list entry read as one line), which tells the reader
    // of its changes: the text itself then tells none.
    void setToldByHolder(bool told) { _toldByHolder = told; }

    QString selectedText() const;
    void selectAll();

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Layout;
    const Layout& layoutFor(int width) const;
    int positionAt(const QPoint& point) const;
    void copy() const;

    QString _text;
    style::Role _color = &style::Colors::ink;
    int _maxLines = 0;
    bool _toldByHolder = false;
    Qt::Alignment _alignment = Qt::AlignLeft;
    int _anchor = -1;
    int _cursor = -1;
    // Layouts for the last few widths: a layout pass asks about several.
    mutable QList<std::shared_ptr<Layout>> _layouts;
};
