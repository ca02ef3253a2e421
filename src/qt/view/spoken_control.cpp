/*
 * Derives a graphical control's spoken name, role and path from its present properties. The tag
 * counts as a file only when it starts with a slash; any other tag is ignored.
 */
#include "qt/view/spoken_control.h"

namespace qt {

namespace {

bool isPath(const std::string& text) { return text.starts_with('/'); }

}  // namespace

QString spokenNameOf(const forms::Control& control) {
  if (control.kind() == forms::ControlKind::Label) return QString::fromStdString(control.caption());
  const std::string& tag = control.tag();
  // "/icons/apple.ico" is read as "apple.ico"; spokenPathOf gives the whole path.
  if (isPath(tag)) return QString::fromStdString(tag.substr(tag.rfind('/') + 1));
  return QString::fromStdString(control.spokenName());
}

QAccessible::Role spokenRoleOf(const forms::Control& control) {
  // Linux's screen readers know no indicator: a box that the user cannot tick tells its state.
  if (control.indicator()) return QAccessible::CheckBox;
  if (control.kind() == forms::ControlKind::Label) {
    return control.statusBar() ? QAccessible::StatusBar : QAccessible::StaticText;
  }
  // A double-click handler makes the control a picture even when it handles single clicks too.
  return control.onClick && !control.onDblClick ? QAccessible::Button : QAccessible::Graphic;
}

QString spokenPathOf(const forms::Control& control) {
  return isPath(control.tag()) ? QString::fromStdString(control.tag()) : QString();
}

}  // namespace qt
