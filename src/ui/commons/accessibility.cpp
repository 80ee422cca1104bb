#include "ui/commons/accessibility.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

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

// A list of entries, or an entry read as one item: its parts are not read one by one.
class EntryAccessible : public QAccessibleWidget {
public:
    EntryAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->property("accessibleText").toString();
        return QAccessibleWidget::text(kind);
    }
    int childCount() const override {
        return role() == QAccessible::ListItem ? 0 : QAccessibleWidget::childCount();
    }
    QAccessibleInterface* child(int index) const override {
        return role() == QAccessible::ListItem ? nullptr : QAccessibleWidget::child(index);
    }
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
    if (role == QLatin1String("list item"))
        return new EntryAccessible(widget, QAccessible::ListItem);
    if (role == QLatin1String("list")) return new EntryAccessible(widget, QAccessible::List);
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
