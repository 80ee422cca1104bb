/*
 * Asks whether edited settings should be applied, and tells the caller whether the edits must be
 * kept. The dialog sizes and wires itself in its constructor, then is centred and opened without
 * blocking, so the outcome arrives only through the `closed` callback. Both buttons finish with
 * the same result code, and a failed save is told apart by a flag that the callback reads. The
 * edited values stay in the caller's buffers and are read when Apply is clicked, so those buffers
 * must outlive the dialog.
 */
#include "ui/alert.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "models/editing_buffer.h"
#include "ui/pages/settings/apply_settings.h"
#include "ui/commons/accessibility.h"
#include "ui/commons/style.h"
#include "ui/commons/selectable_text.h"
#include "ui/display_texts.h"

namespace {

QString _style(const QColor& background, const QColor& text, const QColor& pressed) {
    return QStringLiteral(
               "QPushButton { background: %1; color: %2; border: none; border-radius: 8px;"
               " font-weight: 600; padding: 0 18px; }"
               "QPushButton:focus { outline: none; border: 2px solid %3; }"
               "QPushButton:pressed { background: %4; }")
        .arg(style::css(background), style::css(text), style::css(style::colors().focusOnAccent),
             style::css(pressed));
}

QPushButton* _text(const QString& label, bool main) {
    auto* button = new QPushButton(label);
    button->setMinimumSize(100, 50);
    button->setCursor(Qt::PointingHandCursor);
    // The colours are looked up inside the callback, so each run uses the current ones.
    // darker(115) divides the brightness by 1.15: 230 becomes 200.
    style::follow(button, [button, main] {
        const style::Colors& c = style::colors();
        button->setStyleSheet(style::sheet(
            main ? _style(c.accent, c.onAccent, c.accentPressed)
                 : _style(c.quietButton, c.onQuietButton, c.quietButton.darker(115))));
    });
    return button;
}

}  // namespace

SettingsAlertDialog::SettingsAlertDialog(EditingBuffer* nameController,
                                         QList<EditingBuffer*> pinControllers, double bitrate,
                                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      _nameController(nameController),
      _pinControllers(std::move(pinControllers)),
      _bitrate(bitrate) {
    setObjectName(QStringLiteral("settingsAlert"));
    setModal(true);
    if (translucencyWorks()) setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 28, 28, 24);
    layout->setSpacing(22);
    auto* message = new SelectableText(displayText(TextId::AlertToSave));
    message->setObjectName(QStringLiteral("message"));
    message->setAlignment(Qt::AlignHCenter);
    message->setPointSizeFactor(1.05);
    layout->addWidget(message);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    buttons->addStretch(1);
    _no = _text(displayText(TextId::Cancel), false);
    _apply = _text(displayText(TextId::Apply), true);
    buttons->addWidget(_no);
    buttons->addWidget(_apply);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(_no, &QPushButton::clicked, this, &SettingsAlertDialog::closeByButton);
    connect(_apply, &QPushButton::clicked, this, [this] {
        // A failed save closes the dialog too; the flag has to be set before that, because the
        // finished handler reads it. Cancel leaves it false.
        _applyFailed = !_saveConfig();
        // Announced from the parent because speech is delayed by at least 250 ms and dropped if
        // its window is gone by then, and this dialog deletes itself on closing.
        if (!_applyFailed)
            announce(parentWidget() ? parentWidget() : this, displayText(TextId::SettingsApplied));
        closeByButton();
    });
    // Wide enough for both buttons whatever their words ("Übernehmen") and the font (a
    // synthesized semibold can measure wider than the hint the style sheet gives).
    for (QPushButton* button : {_no, _apply}) {
        button->setMinimumWidth(std::max({button->minimumWidth(), button->sizeHint().width(),
                                          button->minimumSizeHint().width()}));
    }
    // The stretches can shrink to nothing, so only buttons, gap and margins count. Two buttons of
    // 190 need 190 + 16 + 190 + 28 + 28 = 452, which beats a base width of 340; two of 100 need
    // 272, so the base wins.
    const QMargins margins = layout->contentsMargins();
    const int buttonsNeed = _no->minimumWidth() + buttons->spacing() + _apply->minimumWidth() +
                            margins.left() + margins.right();
    setFixedWidth(std::max(style::scaled(340), buttonsNeed));
    _apply->setDefault(true);
    _apply->setFocus();
}

bool SettingsAlertDialog::_saveConfig() {
    QStringList pins;
    // The texts keep the order of the list, and a missing name buffer is passed on as an empty
    // name.
    for (const EditingBuffer* b : std::as_const(_pinControllers)) pins << b->text();
    return applySettings(_nameController ? _nameController->text() : QString(), pins, _bitrate);
}

void SettingsAlertDialog::closeByButton() {
    // Set before done(), so that closeEvent lets through a close that starts here.
    _closingByButton = true;
    done(QDialog::Accepted);
}

void SettingsAlertDialog::closeEvent(QCloseEvent* event) {
    // Only the two buttons close the dialog.
    if (!_closingByButton) event->ignore();
}

bool SettingsAlertDialog::translucencyWorks() {
    // Windows and Wayland always compose windows; an X server may run without a compositor,
    // and Qt 6 cannot tell whether one runs: the mask serves there either way.
    if (_translucency) return *_translucency;
    return QGuiApplication::platformName() != QLatin1String("xcb");
}

void SettingsAlertDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (translucencyWorks()) return;
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 16, 16);
    // The mask is cut anew for each size, since an old one would clip a grown dialog. Its radius
    // must match the one in paintEvent.
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

void SettingsAlertDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(style::pick(style::colors().outline, this, QPalette::WindowText), 1));
    p.setBrush(style::pick(style::colors().surface, this, QPalette::Window));
    // The half-pixel inset centres the 1-pixel outline on whole pixels: at width 400 it runs from
    // 0.5 to 399.5 and fills columns 0 and 399.
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 16, 16);
}

SettingsAlertDialog* Alert::showSettingsAlert(QWidget* parent, EditingBuffer* nameController,
                                              const QList<EditingBuffer*>& pinControllers,
                                              double bitrate, std::function<void(bool)> closed) {
    auto* dialog = new SettingsAlertDialog(nameController, pinControllers, bitrate,
                                           parent ? parent->window() : nullptr);
    // The dialog frees itself after closing, so the returned pointer must not be used past that
    // point. Deletion is deferred, which keeps applyFailed() readable in the handler below.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(dialog, &QDialog::finished, dialog, [dialog, closed = std::move(closed)](int) {
        if (closed) closed(dialog->applyFailed());
    });
    // As high as its message needs at its width: a window's own layout sizes it for the
    // message's natural width, and a message that wraps more than that would be cut.
    dialog->ensurePolished();
    dialog->setFixedHeight(dialog->heightForWidth(dialog->width()));
    if (QWidget* window = dialog->parentWidget()) {
        const QRect area = window->geometry();
        // A window at (100, 100) of 1000 by 700 has its centre at (599, 449), so a 340 by 200
        // dialog goes to (429, 349). This needs the final size, hence after the height is fixed.
        dialog->move(area.center() - QPoint(dialog->width() / 2, dialog->height() / 2));
    }
    dialog->open();
    return dialog;
}
