#include "windowing/AccessibleControls.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>

#include "windowing/DropDownList.h"

namespace {

// Qt names a drop-down list on Linux by its current entry; here the name is what the list
// is for, and the entry is its value.
class DropDownAccessible : public QAccessibleWidget {
 public:
  explicit DropDownAccessible(DropDownList* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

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

  QStringList actionNames() const override {
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == showMenuAction()) {
      List()->showPopup();
    } else {
      QAccessibleWidget::doAction(action);
    }
  }

 private:
  DropDownList* List() const { return static_cast<DropDownList*>(widget()); }
};

QAccessibleInterface* DialogControlAccessible(const QString& className, QObject* object) {
  if (className == QLatin1String("QComboBox")) {
    if (auto* list = dynamic_cast<DropDownList*>(object)) return new DropDownAccessible(list);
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

