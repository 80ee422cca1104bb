#pragma once

#include <QObject>
#include <QString>

// A text with its selection and composing range; -1 stands for "none".
struct TextEditingValue {
    QString text;
    int selectionBase = -1;
    int selectionExtent = -1;
    int composingStart = -1;
    int composingEnd = -1;

    bool operator==(const TextEditingValue&) const = default;
    static TextEditingValue caretAt(const QString& text, int offset) {
        return {text, offset, offset, -1, -1};
    }
};

// Holds a field's text, selection and composing range and tells the field that shows it.
// The buffer outlives the fields, which only borrow it.
class EditingBuffer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const TextEditingValue& value() const { return _value; }
    QString text() const { return _value.text; }
    // Replaces the text and clears the selection and the composing range.
    void setText(const QString& text) { setValue({text, -1, -1, -1, -1}); }
    void setValue(const TextEditingValue& value) {
        _value = value;
        emit changed();
    }

signals:
    void changed();

private:
    TextEditingValue _value;
};
