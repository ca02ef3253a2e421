#pragma once

#include <QAccessibleWidget>
#include <map>

#include "forms/control.h"

namespace qt {

class Surface;

// What a screen reader sees of a surface: the widget itself and, before its widget children,
// the graphical controls it draws that a person can read or use: each shown image and label,
// with a role, a name and, where the mouse does something with it, an action that does the same.
class SurfaceAccessible final : public QAccessibleWidget {
 public:
  explicit SurfaceAccessible(Surface* surface);
  ~SurfaceAccessible() override;

  QString text(QAccessible::Text kind) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  // Tells a screen reader that the control was shown, hidden or renamed.
  void announce(forms::Control& control);
  // Tells a screen reader that the keyboard cursor is now on the control.
  void announceFocus(forms::Control& control);
  // Tells a screen reader that the keyboard's focus left the control.
  void announceFocusLeft(forms::Control& control);

 private:
  Surface* surface() const;
  // The graphical controls shown to a screen reader, in the order of the layout.
  std::vector<forms::Control*> graphicalChildren() const;
  QAccessibleInterface* interfaceOf(forms::Control& control) const;

  mutable std::map<const forms::Control*, QAccessible::Id> children_;
};

// The interfaces of the program's windows and surfaces; installed once, before any is asked for.
void installSurfaceAccessibility();

}  // namespace qt
