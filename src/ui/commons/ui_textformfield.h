#pragma once

#include "screens_guard.h"

#include <QLineEdit>
#include <QPointer>
#include <functional>

#include "models/editing_buffer.h"
#include "models/text_limit.h"
#include "ui/commons/util.h"

// A one-line field over a borrowed editing buffer. Every edit (typing, pasting, input-method
// commits) passes the 63-byte limit; the change callback hears of each edit that changed the
// text.
class UITextformfield : public QLineEdit {
    Q_OBJECT
public:
    static constexpr int kMaxBytes = kMaxNameBytes;

    UITextformfield(EditingBuffer* buffer, std::function<void(const QString&)> onChanged,
                    const QString& hint, QWidget* parent = nullptr);

    EditingBuffer* buffer() const { return _buffer; }
    // What the empty field shows; a filled one has none, so that a reader does not read it as
    // the field's description.
    const QString& hint() const { return _hint; }
    const LengthLimitFormatter formatter{kMaxBytes};

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class LengthLimitValidator;
    void showBuffer();
    void takeEdit(const QString& text);
    void takeCursor();

    QPointer<EditingBuffer> _buffer;
    std::function<void(const QString&)> _onChanged;
    QString _hint;
    QString _committed;  // the text before the edit under way
    bool _syncing = false;
};
