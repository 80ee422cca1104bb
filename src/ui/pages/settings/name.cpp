#include "ui/pages/settings/name.h"

#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "blocs/enabled_apply_bloc.h"
#include "models/settings_config.h"
#include "services/user_preferences.h"
#include "ui/commons/ui_textformfield.h"
#include "ui/display_texts.h"
#include "ui/pages/settings/section_title.h"

Name::Name(BlocEnabledApply* bloc, QWidget* parent)
    : QWidget(parent),
      _userPreferences(UserPreferences::instance()),
      _settingsConfig(SettingsConfig::instance()),
      _blocEnabledApply(bloc) {
    QVBoxLayout* layout =
        sectionColumn(this, new SectionTitle(IconKind::computer, displayText(TextId::Name)));
    _field = new UITextformfield(
        _settingsConfig.nameController, [this](const QString& text) { onChanged(text); },
        displayText(TextId::NameHintText));
    _field->setAccessibleName(displayText(TextId::Name));
    _field->installEventFilter(this);
    layout->addWidget(_field);
    _initWidget();
}

void Name::_initWidget() {
    if (_settingsConfig.nameController)
        _settingsConfig.nameController->setText(_userPreferences.name);
}

void Name::onChanged(const QString& text) {
    if (!_blocEnabledApply) return;
    if (text.isEmpty()) {
        _blocEnabledApply->add(DisableApply{.restoreName = true});
    } else if (text == _userPreferences.prevName) {
        _blocEnabledApply->add(DisableApply{.checkChanges = true, .restoreName = true});
    } else {
        _blocEnabledApply->add(EnableApply{});
    }
}

QString Name::keyLabel(const QKeyEvent& event) {
    // Only a key that types a character has a label here: keypad Delete with NumLock off, or
    // a separator key that types nothing, must never insert anything.
    const QString text = event.text();
    if (text.size() != 1 || !text[0].isPrint()) return QString();
    if (event.modifiers() & Qt::KeypadModifier) {
        if (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9 && text[0].isDigit())
            return QStringLiteral("Numpad ") + QString::number(event.key() - Qt::Key_0);
        const QLatin1Char typed(text[0].toLatin1());
        switch (event.key()) {
            case Qt::Key_Period:
                if (typed == '.') return QStringLiteral("Numpad Decimal");
                break;
            case Qt::Key_Slash:
                if (typed == '/') return QStringLiteral("Numpad Divide");
                break;
            case Qt::Key_Asterisk:
                if (typed == '*') return QStringLiteral("Numpad Multiply");
                break;
            case Qt::Key_Minus:
                if (typed == '-') return QStringLiteral("Numpad Subtract");
                break;
            case Qt::Key_Plus:
                if (typed == '+') return QStringLiteral("Numpad Add");
                break;
            default:
                break;
        }
    }
    // Any other key stands for the character it types (the keypad separator among them).
    return text.toUpper();
}

bool Name::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _field && event->type() == QEvent::KeyPress && _settingsConfig.nameController) {
        QString label = keyLabel(*static_cast<QKeyEvent*>(event));
        const qsizetype numpad = _settingsConfig.numpadKeyLabels.indexOf(label);
        if (numpad >= 0) label = _settingsConfig.numpadCharacters[numpad];
        if (_settingsConfig.insertableCharacters.contains(label)) {
            const int cursor = _settingsConfig.nameController->value().selectionBase;
            // The field handles the key meanwhile; afterwards we look whether it took it.
            QTimer::singleShot(kFallbackDelayMs, this,
                               [this, label, cursor] { fallback(label, cursor); });
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Name::fallback(const QString& character, int cursor) {
    EditingBuffer* buffer = _settingsConfig.nameController;
    if (!buffer) return;
    const QString text = buffer->text();
    QString result;
    int caret = 0;
    if (cursor >= 0 && cursor < text.size()) {
        if (text.mid(cursor, 1) == character) return;  // the field inserted it
        result = text.left(cursor) + character + text.mid(cursor);
        caret = cursor + 1;
    } else {
        if (text.isEmpty() || text.right(1) == character) return;
        result = text + character;
        caret = static_cast<int>(result.size());
    }
    // The field refused the key because the name is at its byte limit; the fallback keeps
    // to the same limit instead of going past it.
    if (LengthLimitFormatter::bytesLength(result) > UITextformfield::kMaxBytes) return;
    buffer->setValue(TextEditingValue::caretAt(result, caret));
}
