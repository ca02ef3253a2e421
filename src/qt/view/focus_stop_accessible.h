#pragma once

#include <QAccessibleWidget>

namespace qt {

class FocusStop;

// A graphical control that Tab reaches, for a screen reader: read as the control is (its role,
// name and path), focusable and, while it is drawn disabled, not enabled; its action presses it.
class FocusStopAccessible final : public QAccessibleWidget {
 public:
  explicit FocusStopAccessible(FocusStop* stop);

  QAccessible::Role role() const override;
  QString text(QAccessible::Text kind) const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

 private:
  FocusStop* stop() const;
};

}  // namespace qt
