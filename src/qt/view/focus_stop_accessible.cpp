/*
 * Answers a screen reader from the stop's control, read anew at each query. After detach() the
 * control must not be read, so role, text and actions check for that first and answer with
 * nothing.
 */
#include "qt/view/focus_stop_accessible.h"

#include <QPointer>
#include <QTimer>

#include "qt/view/focus_stop.h"
#include "qt/view/spoken_control.h"

namespace qt {

FocusStopAccessible::FocusStopAccessible(FocusStop* stop) : QAccessibleWidget(stop) {}

// The cast holds because the constructor accepts only a FocusStop.
FocusStop* FocusStopAccessible::stop() const { return static_cast<FocusStop*>(widget()); }

QAccessible::Role FocusStopAccessible::role() const {
  return stop()->detached() ? QAccessible::NoRole : spokenRoleOf(stop()->control());
}

QString FocusStopAccessible::text(QAccessible::Text kind) const {
  if (stop()->detached()) return {};
  if (kind == QAccessible::Description) return spokenPathOf(stop()->control());
  if (kind == QAccessible::Name) return spokenNameOf(stop()->control());
  return QAccessibleWidget::text(kind);
}

QStringList FocusStopAccessible::actionNames() const {
  // A control without a click handler offers no press, and doAction then refuses one too.
  const bool presses = !stop()->detached() && stop()->control().onClick;
  return presses ? QStringList{pressAction()} : QStringList{};
}

// The click runs after the screen reader has its answer: it may open a modal window.
void FocusStopAccessible::doAction(const QString& action) {
  if (action != pressAction() || actionNames().isEmpty()) return;
  // The stop may be deleted before the timer fires, which drops the click; if only detached,
  // click() itself does nothing.
  QTimer::singleShot(0, stop(), [stop = QPointer<FocusStop>(stop())] {
    if (stop) stop->click();
  });
}

}  // namespace qt
