#pragma once

#include <QAccessibleWidget>

class QRadioButton;

namespace qt {

// An option button for a screen reader: a radio button, checked or not, by its caption. Its
// widget does not keep the others of its frame cleared itself (the program does), which Qt would
// read as a check box.
class OptionAccessible final : public QAccessibleWidget {
 public:
  explicit OptionAccessible(QRadioButton* option);

  QAccessible::State state() const override;
  QString text(QAccessible::Text kind) const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;

 private:
  QRadioButton* option() const;
};

}  // namespace qt
