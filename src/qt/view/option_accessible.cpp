/*
 * Presents a radio button to screen readers by adjusting the answers of Qt's stock widget
 * interface, and reads the button anew on each query.
 */
#include "qt/view/option_accessible.h"

#include <QRadioButton>

namespace qt {

OptionAccessible::OptionAccessible(QRadioButton* option)
    : QAccessibleWidget(option, QAccessible::RadioButton) {}

QRadioButton* OptionAccessible::option() const { return static_cast<QRadioButton*>(widget()); }

QAccessible::State OptionAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.checkable = true;
  state.checked = option()->isChecked();
  return state;
}

QString OptionAccessible::text(QAccessible::Text kind) const {
  // An accessible name set on the widget wins over the caption; other kinds of text come from the
  // base class.
  if (kind == QAccessible::Name && option()->accessibleName().isEmpty()) return option()->text();
  return QAccessibleWidget::text(kind);
}

QStringList OptionAccessible::actionNames() const { return {pressAction()}; }

void OptionAccessible::doAction(const QString& action) {
  if (action == pressAction()) option()->click();
}

}  // namespace qt
