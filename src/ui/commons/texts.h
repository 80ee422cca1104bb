#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

// Fits `text` into at most `maxLines` lines of `width` pixels, ending it with an ellipsis
// when it needs more.
QString elideToLines(const QString& text, const QFont& font, int width, int maxLines);

// A selectable label that wraps anywhere (long words too), in a colour of its own.
class WrappingLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrappingLabel(const QColor& color, bool bold = false, QWidget* parent = nullptr);
    void setPlainText(const QString& text);
    QString plainText() const { return _text; }
    // Cut after this many lines with an ellipsis; 0 for no limit.
    void setMaxLines(int lines);
    QColor color() const { return _color; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    QString _text;
    QColor _color;
    int _maxLines = 0;
    int _laidOutWidth = -1;
};

// A thin horizontal rule.
QWidget* makeRule(const QColor& color, QWidget* parent = nullptr);
