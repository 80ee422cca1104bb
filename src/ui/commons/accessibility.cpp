#include "ui/commons/accessibility.h"

#include <QCoreApplication>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLineEdit>
#include <QHash>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "platform/screen_reader.h"
#include "ui/commons/selectable_text.h"
#include "ui/commons/ui_elevated_button.h"
#include "ui/commons/ui_switch.h"
#include "ui/display_texts.h"

namespace {

bool listensForTesting = false;
std::function<void(QAccessibleEvent*)> seenForTesting;

void tell(QAccessibleEvent* event) {
    if (seenForTesting) seenForTesting(event);
    QAccessible::updateAccessibility(event);
}

// A toggle named for the engine, checked while it runs, whose own action flips it as a click
// does.
class SwitchAccessible : public QAccessibleWidget {
public:
    explicit SwitchAccessible(UISwitch* widget)
        : QAccessibleWidget(widget, QAccessible::CheckBox) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = self()->value();
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QCoreApplication::translate("Texts", "Engine");
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override {
        return {toggleAction(), pressAction(), setFocusAction()};
    }
    void doAction(const QString& name) override {
        if (name == toggleAction() || name == pressAction()) {
            self()->flip();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    UISwitch* self() const { return static_cast<UISwitch*>(widget()); }
};

// A text of ours, read with its whole content.
class TextAccessible : public QAccessibleWidget {
public:
    explicit TextAccessible(SelectableText* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<SelectableText*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

// A page button: a tab, selected while its page is shown.
class PageTabAccessible : public QAccessibleWidget {
public:
    explicit PageTabAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::PageTab) {}
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.selectable = true;
        state.selected = widget()->property("accessibleSelected").toBool();
        return state;
    }
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            QMetaObject::invokeMethod(widget(), "click");
        } else {
            QAccessibleWidget::doAction(name);
        }
    }
};

// One entry of a list of `AccessibleEntries`: it has no widget, and is known by its key, so
// that it stays the same object (with the focus) while entries above it come and go.
class EntryItemAccessible : public QAccessibleInterface {
public:
    EntryItemAccessible(QWidget* list, const void* key) : _list(list), _key(key) {}

    // An entry that left the list, or a list being taken down, is read no more.
    bool isValid() const override { return index() >= 0; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return _list ? _list->window()->windowHandle() : nullptr; }
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation) const override {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(_list.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        const int at = index();
        return kind == QAccessible::Name && at >= 0 ? entries()->entryText(at) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const int at = index();
        if (at < 0) return {};
        const QRect r = entries()->entryRect(at);
        return {_list->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.focusable = true;
        state.selectable = true;
        const int at = index();
        if (at < 0 || !_list->visibleRegion().intersects(entries()->entryRect(at)))
            state.offscreen = true;
        if (at >= 0 && at == entries()->currentEntry()) {
            state.selected = true;
            state.focused = _list->hasFocus();
        }
        return state;
    }

    const void* key() const { return _key; }
    int index() const {
        const AccessibleEntries* list = entries();
        return list ? list->indexOfEntry(_key) : -1;
    }
    // What the reader was last told the entry reads.
    QString told;

private:
    AccessibleEntries* entries() const {
        return _list ? dynamic_cast<AccessibleEntries*>(_list.data()) : nullptr;
    }

    QPointer<QWidget> _list;
    const void* _key;
};

// A list read entry by entry; the entries' interfaces are made as a reader asks for them.
class EntriesAccessible : public QAccessibleWidget {
public:
    // Entries whose new reading is told each in one change.
    static constexpr int kNamesToldAtOnce = 16;

    EntriesAccessible(QWidget* widget, AccessibleEntries* entries)
        : QAccessibleWidget(widget, QAccessible::List), _entries(entries) {}
    ~EntriesAccessible() override {
        for (QAccessible::Id id : std::as_const(_items)) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return _entries->entryCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= _entries->entryCount()) return nullptr;
        const void* key = _entries->entryKey(index);
        if (const auto known = _items.constFind(key); known != _items.cend()) {
            if (QAccessibleInterface* item = QAccessible::accessibleInterface(*known)) return item;
            _items.erase(known);  // deleted elsewhere: made anew
        }
        auto* item = new EntryItemAccessible(widget(), key);
        item->told = item->text(QAccessible::Name);
        _items.insert(key, QAccessible::registerAccessibleInterface(item));
        return item;
    }
    QAccessibleInterface* focusChild() const override {
        return widget()->hasFocus() ? child(_entries->currentEntry()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child && child->role() == QAccessible::ListItem && !child->object() &&
            child->parent() == this) {
            return static_cast<const EntryItemAccessible*>(child)->index();
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < _entries->entryCount(); ++i) {
            const QRect r = _entries->entryRect(i);
            if (r.contains(local)) return child(i);
            if (r.top() > local.y()) break;
        }
        return nullptr;
    }
    // Entries read before and read otherwise now are told; entries that left are gone. A
    // reader that has read thousands would fall behind a burst told entry by entry: the one
    // it is on and those in view are told each, up to a screenful, and past that it is told
    // once that the entries changed, to read them again as it needs them.
    void changed(int countBefore) {
        const int count = _entries->entryCount();
        const int current = _entries->currentEntry();
        QList<EntryItemAccessible*> renamed;
        for (auto it = _items.begin(); it != _items.end();) {
            auto* item = static_cast<EntryItemAccessible*>(QAccessible::accessibleInterface(*it));
            // One deleted elsewhere (Qt's cache owns every interface) is only forgotten.
            if (!item || item->index() < 0) {
                if (item) QAccessible::deleteAccessibleInterface(*it);
                it = _items.erase(it);
                continue;
            }
            const QString now = item->text(QAccessible::Name);
            if (now != item->told) {
                item->told = now;
                renamed << item;
            }
            ++it;
        }
        const auto first = [current](const EntryItemAccessible* item) {
            return item->index() == current;
        };
        // Where the list shows: asked once, not once an entry.
        const QRegion visible = widget()->visibleRegion();
        const auto seen = [this, &visible](const EntryItemAccessible* item) {
            return visible.intersects(_entries->entryRect(item->index()));
        };
        auto inView = std::stable_partition(renamed.begin(), renamed.end(), first);
        std::stable_partition(inView, renamed.end(), seen);
        qsizetype told = 0;
        for (EntryItemAccessible* item : std::as_const(renamed)) {
            if (told == kNamesToldAtOnce || (!first(item) && !seen(item))) break;
            QAccessibleEvent event(item, QAccessible::NameChanged);
            tell(&event);
            ++told;
        }
        if (count != countBefore || told < renamed.size()) {
            QAccessibleEvent event(widget(), QAccessible::ObjectReorder);
            tell(&event);
        }
    }
    void focused() {
        QAccessibleInterface* item = focusChild();
        if (!item) return;
        QAccessibleEvent focus(item, QAccessible::Focus);
        tell(&focus);
        QAccessibleEvent selection(item, QAccessible::Selection);
        tell(&selection);
    }

private:
    AccessibleEntries* _entries;
    mutable QHash<const void*, QAccessible::Id> _items;
};

// A button of ours, unavailable also while it only keeps the keyboard (see
// `UIElevatedButton`).
class ButtonAccessible : public QAccessibleWidget {
public:
    explicit ButtonAccessible(UIElevatedButton* widget)
        : QAccessibleWidget(widget, QAccessible::Button) {}
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (!self()->enabledFlag()) state.disabled = true;
        return state;
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return QString(self()->text()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(kind);
    }
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            if (self()->enabledFlag()) self()->click();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }

private:
    UIElevatedButton* self() const { return static_cast<UIElevatedButton*>(widget()); }
};

// A message read as an alert, with its text.
class AlertAccessible : public QAccessibleWidget {
public:
    explicit AlertAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->property("text").toString();
        return QAccessibleWidget::text(kind);
    }
};

// A slider read with its value and unit; its value interface gives what the screen shows
// (the slider's steps times its "accessibleScale"), not the steps.
// From Qt 6.8 on the value text also goes out as the object attribute "valuetext", which
// Orca reads in place of the number.
class SliderAccessible : public QAccessibleWidget,
                         public QAccessibleValueInterface
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    ,
                         public QAccessibleAttributesInterface
#endif
{
public:
    explicit SliderAccessible(QAbstractSlider* widget)
        : QAccessibleWidget(widget, QAccessible::Slider) {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (type == QAccessible::AttributesInterface)
            return static_cast<QAccessibleAttributesInterface*>(this);
#endif
        return QAccessibleWidget::interface_cast(type);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QList<QAccessible::Attribute> attributeKeys() const override {
        return {QAccessible::Attribute::Custom};
    }
    QVariant attributeValue(QAccessible::Attribute key) const override {
        if (key != QAccessible::Attribute::Custom) return {};
        return QVariant::fromValue(QHash<QString, QString>{
            { QStringLiteral("valuetext"),
              text(QAccessible::Value) }});
    }
#endif
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return slider()->property("accessibleValueText").toString();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        // Qt 6.4's AT-SPI bridge gives a reader no value text, only the number: Orca 43 reads
        // the description when the slider takes the focus and when it changes.
        if (kind == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return text(QAccessible::Value);
#endif
        return QAccessibleWidget::text(kind);
    }
    QVariant currentValue() const override {
        return slider()->value() * scale();
    }
    void setCurrentValue(const QVariant& value) override {
        slider()->setValue(qRound(value.toDouble() / scale()));
    }
    QVariant maximumValue() const override {
        return slider()->maximum() * scale();
    }
    QVariant minimumValue() const override {
        return slider()->minimum() * scale();
    }
    QVariant minimumStepSize() const override {
        return slider()->singleStep() * scale();
    }

private:
    QAbstractSlider* slider() const {
        return static_cast<QAbstractSlider*>(widget());
    }
    int scale() const {
        return qMax(1, slider()->property("accessibleScale").toInt());
    }
};

// Our own windows: a frame named by its title (a plain widget would be a filler). The same
// widgets stand inside another window at times (the main window's content, in tests alone).
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Window) {}
    QAccessible::Role role() const override {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }
};

// A rule or an icon that says nothing: left out of what a reader reads or reviews.
class DecorationAccessible : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Separator) {}
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

// Our text field, as Qt's own line edit reads it but for two things: its text is one run of
// no attributes (Qt 6.4 gives each character an empty run, and Orca 43 then reads the text one
// character short), and its hint is its description only while it is empty. Edits made
// through it are edits as typed ones are: they pass the field's limit.
class FieldAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit* widget)
        : QAccessibleWidget(widget, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return shown();
        if (kind == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return field()->text().isEmpty() ? field()->placeholderText() : QString();
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind != QAccessible::Value) return QAccessibleWidget::setText(kind, text);
        replaceText(0, characterCount(), text);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !field()->isReadOnly();
        state.readOnly = field()->isReadOnly();
        state.selectableText = true;
        state.passwordEdit = field()->echoMode() != QLineEdit::Normal;
        return state;
    }

    // QAccessibleTextInterface
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        if (index != 0 || !field()->hasSelectedText()) return;
        *start = field()->selectionStart();
        *end = *start + int(field()->selectedText().size());
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override {
        if (index == 0) field()->deselect();
    }
    void setSelection(int index, int start, int end) override {
        if (index == 0) field()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    QString text(int start, int end) const override { return shown().mid(start, end - start); }
    int characterCount() const override { return int(field()->text().size()); }
    QRect characterRect(int offset) const override {
        // Where the caret would stand before and after the character, in screen coordinates.
        const QRect box = field()->contentsRect();
        const QFontMetrics metrics(field()->font());
        const QString before = shown().left(offset);
        const int x = box.left() + metrics.horizontalAdvance(before);
        const int width = metrics.horizontalAdvance(shown().mid(offset, 1));
        const QRect r(x, box.center().y() - metrics.height() / 2, width, metrics.height());
        return QRect(field()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int) override { field()->setCursorPosition(start); }
    QString attributes(int offset, int* start, int* end) const override {
        if (offset == -2) offset = cursorPosition();
        *start = 0;
        *end = characterCount();
        if (offset < 0 || offset > *end) *start = *end = -1;
        return QString();
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override {
        return QAccessibleTextInterface::textBeforeOffset(atCaret(offset), type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override {
        return QAccessibleTextInterface::textAfterOffset(atCaret(offset), type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override {
        return QAccessibleTextInterface::textAtOffset(atCaret(offset), type, start, end);
    }

    // QAccessibleEditableTextInterface
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (field()->isReadOnly()) return;
        field()->setSelection(start, end - start);
        if (text.isEmpty()) {
            field()->del();
        } else {
            field()->insert(text);
        }
    }

private:
    QLineEdit* field() const { return static_cast<QLineEdit*>(widget()); }
    // A hidden text (a password) is not read.
    QString shown() const {
        return field()->echoMode() == QLineEdit::Normal ? field()->text() : QString();
    }
    int atCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

// A widget shown only to be read: the focusable PIN, read as its "accessibleText".
class ReadOnlyTextAccessible : public QAccessibleWidget {
public:
    explicit ReadOnlyTextAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::StaticText) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return widget()->property("accessibleText").toString();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
};

constexpr QLatin1StringView kAnnouncementName("_announcement");

// What is announced, as a reader finds it: a notification that shows for a moment. Orca
// speaks a notification when it shows, whatever has the focus; an alert it does not.
class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return widget()->property("text").toString();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* ourInterface(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (widget->property("accessibleDecoration").toBool()) return new DecorationAccessible(widget);
    if (className == QLatin1String("UISwitch"))
        return new SwitchAccessible(static_cast<UISwitch*>(widget));
    if (className == QLatin1String("SelectableText"))
        return new TextAccessible(static_cast<SelectableText*>(widget));
    if (className == QLatin1String("PageButton")) return new PageTabAccessible(widget);
    if (className == QLatin1String("UITextformfield"))
        return new FieldAccessible(static_cast<QLineEdit*>(widget));
    if (className == QLatin1String("UIElevatedButton"))
        return new ButtonAccessible(static_cast<UIElevatedButton*>(widget));
    if (className == QLatin1String("QSlider") && widget->property("accessibleValueText").isValid())
        return new SliderAccessible(static_cast<QAbstractSlider*>(widget));
    // What went wrong, and a notice: an alert, which screen readers present when it shows.
    if (className == QLatin1String("FailureLines") || className == QLatin1String("Notice"))
        return new AlertAccessible(widget);
    if (widget->property("accessibleText").isValid()) return new ReadOnlyTextAccessible(widget);
    if (className == QLatin1String("QWidget") && widget->objectName() == kAnnouncementName)
        return new NotificationAccessible(widget);
    const QString role = widget->property("accessibleRole").toString();
    if (role == QLatin1String("list")) {
        if (auto* entries = dynamic_cast<AccessibleEntries*>(widget))
            return new EntriesAccessible(widget, entries);
    }
    // Our own windows: the main window (its content, when shown alone) and the tray popup.
    if (className == QLatin1String("MainWindow") || className == QLatin1String("App") ||
        className == QLatin1String("PopupMenu"))
        return new WindowAccessible(widget);
    return nullptr;
}

// Gathers what is to be announced for a moment, so that what comes together is said together
// and a burst is summed up; says it at most once a second.
class Announcer : public QObject {
public:
    static constexpr int kGatherMs = 250;
    static constexpr int kGapMs = 1000;
    static constexpr int kSpokenLimit = 300;  // characters said in one go
    // More client changes than this are counted; no more other messages are said together.
    static constexpr int kClientsSaidEach = 3;

    static Announcer& instance() {
        static auto* announcer = new Announcer;
        return *announcer;
    }

    void add(QWidget* from, const QString& text, Announcement kind) {
        if (!from || !readerListens()) return;  // no reader listens
        _window = from->window();
        int& count = kind == Announcement::clientConnected ? _connected
                     : kind == Announcement::clientLeft    ? _left
                     : kind == Announcement::failure       ? _failures
                                                           : _messages;
        // The first few of each kind, in the order they came.
        if (!text.isEmpty() && count < kClientsSaidEach &&
            !_texts.contains(std::pair(kind, text))) {
            _texts.append({kind, text});
        }
        ++count;
        if (_timer.isActive()) return;
        const qint64 since = _sinceSaid.isValid() ? _sinceSaid.elapsed() : kGapMs;
        _timer.start(int(qMax<qint64>(kGatherMs, kGapMs - since)));
    }

    void flush() {
        _timer.stop();
        // A few client changes are said each; more are counted, kind by kind.
        const bool each = _connected + _left <= kClientsSaidEach;
        QStringList parts;
        for (const auto& [kind, text] : std::as_const(_texts)) {
            if (kind == Announcement::failure) parts << text;
        }
        for (const auto& [kind, text] : std::as_const(_texts)) {
            if (kind == Announcement::failure) continue;
            if (kind == Announcement::message || each ||
                (kind == Announcement::clientConnected ? _connected : _left) == 1) {
                parts << text;
            }
        }
        if (!each && _connected > 1) parts << displayText(TextId::ClientsConnected).arg(_connected);
        if (!each && _left > 1) parts << displayText(TextId::ClientsLeft).arg(_left);
        _texts.clear();
        _messages = _connected = _left = _failures = 0;
        QString said;
        for (QString part : std::as_const(parts)) {
            part = part.simplified();
            if (part.isEmpty()) continue;
            // A label or a state said among sentences is made one as its language ends them.
            if (!part.back().isPunct()) part = displayText(TextId::SpokenSentence).arg(part);
            said += (said.isEmpty() ? QString() : QStringLiteral(" ")) + part;
        }
        // A dialog of ours in front (the apply-changes question) is where the reader is.
        QWidget* window = QApplication::activeModalWidget();
        if (!window) window = _window;
        if (said.isEmpty() || !window) return;
        if (said.size() > kSpokenLimit) said = said.left(kSpokenLimit - 1) + QChar(0x2026);
        _sinceSaid.start();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (readersHearAnnouncementEvents()) {
            QAccessibleAnnouncementEvent event(window, said);
            event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
            tell(&event);
            return;
        }
#endif
        // AT-SPI: the window's notification, shown anew for each announcement.
        QWidget* note = window->findChild<QWidget*>(kAnnouncementName, Qt::FindDirectChildrenOnly);
        if (!note) {
            note = new QWidget(window);
            note->setObjectName(kAnnouncementName);
            note->setAttribute(Qt::WA_TransparentForMouseEvents);
            note->setFocusPolicy(Qt::NoFocus);
            note->setGeometry(0, 0, 1, 1);
            auto* hide = new QTimer(note);
            hide->setSingleShot(true);
            hide->setInterval(kShownMs);
            QObject::connect(hide, &QTimer::timeout, note, &QWidget::hide);
        }
        note->hide();
        note->setProperty("text", said);
        note->show();
        if (auto* hide = note->findChild<QTimer*>()) hide->start();
    }

private:
    static constexpr int kShownMs = 5000;

    Announcer() {
        _timer.setSingleShot(true);
        QObject::connect(&_timer, &QTimer::timeout, this, &Announcer::flush);
    }

    QTimer _timer;
    QElapsedTimer _sinceSaid;
    QPointer<QWidget> _window;
    // The first few texts of each kind, and how many came of each.
    QList<std::pair<Announcement, QString>> _texts;
    int _messages = 0;
    int _failures = 0;
    int _connected = 0;
    int _left = 0;
};

}  // namespace

bool readerListens() {
    return listensForTesting || QAccessible::isActive();
}

void setReaderListensForTesting(bool listens, std::function<void(QAccessibleEvent*)> seen) {
    listensForTesting = listens;
    seenForTesting = std::move(seen);
}

namespace {
// The accessibility bridge comes up a moment after the program starts (it asks the session
// for the accessibility bus): a window that was already active then was never told, and a
// reader would not say where the user is. When the bridge arrives, the active window and the
// focus are told again.
class ReaderArrival : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (!active) return;
        QTimer::singleShot(0, qApp, [] {
            QWidget* window = QApplication::activeWindow();
            if (!window) return;
            QAccessible::State changed;
            changed.active = true;
            QAccessibleStateChangeEvent activated(window, changed);
            tell(&activated);
            if (QWidget* focus = QApplication::focusWidget()) {
                QAccessibleEvent focused(focus, QAccessible::Focus);
                tell(&focused);
            }
        });
    }
};
}  // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(ourInterface);
        static ReaderArrival arrival;
        QAccessible::installActivationObserver(&arrival);
        // Out before the toolkit goes, so that nothing tells it after it is gone.
        qAddPostRoutine([] { QAccessible::removeActivationObserver(&arrival); });
        return true;
    }();
    Q_UNUSED(installed);
}

void tellReader(QAccessibleEvent* event) {
    tell(event);
}

void tellValueText(QWidget* slider) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (!readerListens()) return;
    QAccessibleEvent changed(slider, QAccessible::DescriptionChanged);
    tell(&changed);
#else
    Q_UNUSED(slider);
#endif
}

void renewAccessibleInterface(QWidget* widget) {
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void announce(QWidget* from, const QString& text, Announcement kind) {
    Announcer::instance().add(from, text, kind);
}

void flushAnnouncements() {
    Announcer::instance().flush();
}

void entriesChanged(QWidget* list, int countBefore) {
    if (!readerListens()) return;
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list);
    if (auto* entries = dynamic_cast<EntriesAccessible*>(read)) entries->changed(countBefore);
}

void entryFocused(QWidget* list) {
    if (!readerListens() || !list->hasFocus()) return;
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list);
    if (auto* entries = dynamic_cast<EntriesAccessible*>(read)) entries->focused();
}
