#include "ui/commons/ui_textformfield.h"

#include <QFocusEvent>
#include <QValidator>

#include "ui/commons/accessibility.h"
#include "ui/commons/style.h"

// QLineEdit's hook into every edit: it sees the text the edit would make, and the field
// knows the text before it.
class LengthLimitValidator : public QValidator {
public:
    explicit LengthLimitValidator(UITextformfield* field) : QValidator(field), _field(field) {}

    State validate(QString& input, int& pos) const override {
        if (_field->_syncing) return Acceptable;  // text set by the program is not filtered
        const TextEditingValue before = TextEditingValue::caretAt(_field->_committed, 0);
        const TextEditingValue after = TextEditingValue::caretAt(input, pos);
        const TextEditingValue result = _field->formatter.formatEditUpdate(before, after);
        if (result.text == input) return Acceptable;  // it fits
        // The filter kept the value from before: the line edit then restores text and selection.
        if (result == before) return Invalid;
        input = result.text;
        pos = result.selectionExtent;
        return Acceptable;
    }

private:
    UITextformfield* _field;
};

UITextformfield::UITextformfield(EditingBuffer* buffer,
                                 std::function<void(const QString&)> onChanged, const QString& hint,
                                 QWidget* parent)
    : QLineEdit(parent), _buffer(buffer), _onChanged(std::move(onChanged)), _hint(hint) {
    installAccessibility();
    renewAccessibleInterface(this);  // ours, not the line edit's (see FieldAccessible)
    setPlaceholderText(hint);
    setValidator(new LengthLimitValidator(this));
    setMinimumHeight(style::scaled(40));
    style::follow(this, [this] {
        setStyleSheet(style::sheet(style::textField()));
        QPalette p = palette();
        p.setColor(QPalette::PlaceholderText,
                   style::pick(style::colors().hint, this, QPalette::PlaceholderText));
        setPalette(p);
    });
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        _committed = text;
        // The hint shows only in an empty field anyway.
        setPlaceholderText(text.isEmpty() ? _hint : QString());
    });
    connect(this, &QLineEdit::textEdited, this, &UITextformfield::takeEdit);
    connect(this, &QLineEdit::cursorPositionChanged, this, &UITextformfield::takeCursor);
    connect(this, &QLineEdit::selectionChanged, this, &UITextformfield::takeCursor);
    if (_buffer) connect(_buffer, &EditingBuffer::changed, this, &UITextformfield::showBuffer);
    showBuffer();
}

void UITextformfield::showBuffer() {
    if (!_buffer || _syncing) return;
    _syncing = true;
    const TextEditingValue& v = _buffer->value();
    if (text() != v.text) setText(v.text);
    if (v.selectionBase < 0) {
        deselect();
        // A focused field shows a caret, and typing goes there: the buffer must hold it too,
        // or the key fallback would take "no caret" for the end and insert a second time.
        if (hasFocus()) {
            _syncing = false;
            takeCursor();
            return;
        }
    } else if (v.selectionBase == v.selectionExtent) {
        setCursorPosition(v.selectionExtent);
    } else {
        setSelection(v.selectionBase, v.selectionExtent - v.selectionBase);
    }
    _syncing = false;
}

void UITextformfield::takeEdit(const QString& edited) {
    if (!_buffer || _syncing) return;
    const bool changed = edited != _buffer->text();
    _syncing = true;
    _buffer->setValue(TextEditingValue::caretAt(edited, cursorPosition()));
    _syncing = false;
    if (changed && _onChanged) _onChanged(edited);
}

void UITextformfield::takeCursor() {
    if (!_buffer || _syncing || text() != _buffer->text()) return;
    _syncing = true;
    const int base = hasSelectedText() ? selectionStart() : cursorPosition();
    const int extent = hasSelectedText() ? selectionEnd() : cursorPosition();
    _buffer->setValue({text(), base, extent, -1, -1});
    _syncing = false;
}

void UITextformfield::focusInEvent(QFocusEvent* event) {
    // Tabbing in selects the whole text, which a screen reader then reads as a selection the
    // user did not make (Orca 43 even one character short, and "unselected" on leaving): with a
    // reader listening the caret stays where it was.
    const Qt::FocusReason reason = event->reason();
    if (readerListens() && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::ShortcutFocusReason)) {
        QFocusEvent plain(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
        takeCursor();
        return;
    }
    QLineEdit::focusInEvent(event);
    takeCursor();  // from now on the field's caret is the buffer's
}
