#include "windowing/AccessibleControls.h"

#include <utility>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QRadioButton>

#include "windowing/DropDownList.h"
#include "windowing/ShownText.h"

namespace {

constexpr const char* kMessageLineProperty = "qvrMessageLine";

// A control with one action of its own beside those that every widget has.
class OneActionAccessible : public QAccessibleWidget {
 public:
  OneActionAccessible(QWidget* widget, QAccessible::Role role, QString action)
      : QAccessibleWidget(widget, role), action(std::move(action)) {}

  QStringList actionNames() const override {
    return QStringList{action} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& name) override {
    if (name == action) {
      Act();
    } else {
      QAccessibleWidget::doAction(name);
    }
  }

 protected:
  virtual void Act() = 0;

 private:
  QString action;
};

// Qt reads a check-able button that is not auto-exclusive as a check box; the dialog keeps
// its radio groups exclusive itself.
class RadioButtonAccessible : public OneActionAccessible {
 public:
  explicit RadioButtonAccessible(QRadioButton* button)
      : OneActionAccessible(button, QAccessible::RadioButton, pressAction()) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return ShownText(Button()->text());
    }
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button()->isChecked();
    return state;
  }

  void Act() override { Button()->click(); }

 private:
  QRadioButton* Button() const { return static_cast<QRadioButton*>(widget()); }
};

// Qt names a drop-down list on Linux by its current entry; here the name is what the list
// is for, and the entry is its value.
class DropDownAccessible : public OneActionAccessible {
 public:
  explicit DropDownAccessible(DropDownList* list)
      : OneActionAccessible(list, QAccessible::ComboBox, showMenuAction()) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Value) return List()->currentText();
    return QAccessibleWidget::text(kind);
  }

  int childCount() const override { return 1; }
  QAccessibleInterface* child(int index) const override {
    return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return child != nullptr && child->object() == List()->view() ? 0 : -1;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = List()->view()->isVisible();
    return state;
  }

  void Act() override { List()->showPopup(); }

 private:
  DropDownList* List() const { return static_cast<DropDownList*>(widget()); }
};

// The message line: a status line named for what it is, whose message is its description.
class MessageLineAccessible : public QAccessibleWidget {
 public:
  explicit MessageLineAccessible(QLineEdit* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Description || kind == QAccessible::Value) {
      return static_cast<QLineEdit*>(widget())->text();
    }
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* DialogControlAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("QRadioButton")) {
    return new RadioButtonAccessible(static_cast<QRadioButton*>(object));
  }
  if (className == QLatin1String("QComboBox")) {
    if (auto* list = dynamic_cast<DropDownList*>(object)) return new DropDownAccessible(list);
  }
  if (className == QLatin1String("QLineEdit") && object->property(kMessageLineProperty).toBool()) {
    return new MessageLineAccessible(static_cast<QLineEdit*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleControls() {
  static const bool installed = [] {
    QAccessible::installFactory(DialogControlAccessible);
    return true;
  }();
  (void)installed;
}

void MarkMessageLine(QLineEdit& line) {
  line.setProperty(kMessageLineProperty, true);
  // A screen reader speaks a status line's new description: a refused command is heard.
  QObject::connect(&line, &QLineEdit::textChanged, &line, [&line](const QString& message) {
    if (message.isEmpty()) return;
    QAccessibleEvent shown(&line, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&shown);
  });
}
