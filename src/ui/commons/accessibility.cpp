#include "ui/commons/accessibility.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "ui/commons/selectable_text.h"
#include "ui/commons/ui_switch.h"

namespace {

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
            return QStringLiteral("Engine");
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

// One entry of a list of `AccessibleEntries`, by its place in the list: it has no widget.
class EntryItemAccessible : public QAccessibleInterface {
public:
    EntryItemAccessible(QWidget* list, int index) : _list(list), _index(index) {}

    // A list being taken down is no list of entries any more.
    bool isValid() const override {
        const AccessibleEntries* list = entries();
        return list && _index < list->entryCount();
    }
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
        return kind == QAccessible::Name && isValid() ? entries()->entryText(_index) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect r = entries()->entryRect(_index);
        return {_list->mapToGlobal(r.topLeft()), r.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        if (!isValid() || !_list->visibleRegion().intersects(entries()->entryRect(_index)))
            state.offscreen = true;
        return state;
    }

    int index() const { return _index; }
    // What the reader was last told the entry reads.
    QString told;

private:
    AccessibleEntries* entries() const {
        return _list ? dynamic_cast<AccessibleEntries*>(_list.data()) : nullptr;
    }

    QPointer<QWidget> _list;
    int _index;
};

// A list read entry by entry; the entries' interfaces are made as a reader asks for them.
class EntriesAccessible : public QAccessibleWidget {
public:
    EntriesAccessible(QWidget* widget, AccessibleEntries* entries)
        : QAccessibleWidget(widget, QAccessible::List), _entries(entries) {}
    ~EntriesAccessible() override {
        for (QAccessible::Id id : std::as_const(_items)) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return _entries->entryCount(); }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= _entries->entryCount()) return nullptr;
        if (const auto known = _items.constFind(index); known != _items.cend())
            return QAccessible::accessibleInterface(*known);
        auto* item = new EntryItemAccessible(widget(), index);
        item->told = item->text(QAccessible::Name);
        _items.insert(index, QAccessible::registerAccessibleInterface(item));
        return item;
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
    // Entries read before and read otherwise now are told; entries past the end are gone.
    void changed(int countBefore) {
        const int count = _entries->entryCount();
        for (auto it = _items.begin(); it != _items.end();) {
            auto* item = static_cast<EntryItemAccessible*>(QAccessible::accessibleInterface(*it));
            if (it.key() >= count) {
                QAccessible::deleteAccessibleInterface(*it);
                it = _items.erase(it);
                continue;
            }
            const QString now = item->text(QAccessible::Name);
            if (now != item->told) {
                item->told = now;
                QAccessibleEvent event(item, QAccessible::NameChanged);
                QAccessible::updateAccessibility(&event);
            }
            ++it;
        }
        if (count != countBefore) {
            QAccessibleEvent event(widget(), QAccessible::ObjectReorder);
            QAccessible::updateAccessibility(&event);
        }
    }

private:
    AccessibleEntries* _entries;
    mutable QHash<int, QAccessible::Id> _items;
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

// A slider read with its value and unit.
class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderAccessible(QAbstractSlider* widget)
        : QAccessibleWidget(widget, QAccessible::Slider) {}
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return slider()->property("accessibleValueText").toString();
        return QAccessibleWidget::text(kind);
    }
    QVariant currentValue() const override { return slider()->value(); }
    void setCurrentValue(const QVariant& value) override { slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    QAbstractSlider* slider() const { return static_cast<QAbstractSlider*>(widget()); }
};

QAccessibleInterface* ourInterface(const QString& className, QObject* object) {
    if (!object || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("UISwitch"))
        return new SwitchAccessible(static_cast<UISwitch*>(widget));
    if (className == QLatin1String("SelectableText"))
        return new TextAccessible(static_cast<SelectableText*>(widget));
    if (className == QLatin1String("PageButton")) return new PageTabAccessible(widget);
    if (className == QLatin1String("QSlider") && widget->property("accessibleValueText").isValid())
        return new SliderAccessible(static_cast<QAbstractSlider*>(widget));
    // What went wrong, and a notice: an alert, which screen readers present when it shows.
    if (className == QLatin1String("FailureLines") || className == QLatin1String("Notice"))
        return new AlertAccessible(widget);
    const QString role = widget->property("accessibleRole").toString();
    if (role == QLatin1String("list")) {
        if (auto* entries = dynamic_cast<AccessibleEntries*>(widget))
            return new EntriesAccessible(widget, entries);
    }
    return nullptr;
}

}  // namespace

void installAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(ourInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void renewAccessibleInterface(QWidget* widget) {
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void announce(QWidget* widget) {
    QAccessibleEvent event(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

void entriesChanged(QWidget* list, int countBefore) {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list);
    if (auto* entries = dynamic_cast<EntriesAccessible*>(read)) entries->changed(countBefore);
}
