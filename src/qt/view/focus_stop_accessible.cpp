#include "qt/view/focus_stop_accessible.h"

#include <QPointer>
#include <QTimer>

#include "qt/view/focus_stop.h"
#include "qt/view/spoken_control.h"

namespace qt {

FocusStopAccessible::FocusStopAccessible(FocusStop* stop) : QAccessibleWidget(stop) {}

FocusStop* FocusStopAccessible::stop() const { return static_cast<FocusStop*>(widget()); }

QAccessible::Role FocusStopAccessible::role() const { return spokenRoleOf(stop()->control()); }

QString FocusStopAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Description) return spokenPathOf(stop()->control());
  return QAccessibleWidget::text(kind);
}

QStringList FocusStopAccessible::actionNames() const {
  return stop()->control().onClick ? QStringList{pressAction()} : QStringList{};
}

// The click runs after the screen reader has its answer: it may open a modal window.
void FocusStopAccessible::doAction(const QString& action) {
  if (action != pressAction() || !stop()->control().onClick) return;
  QTimer::singleShot(0, stop(), [stop = QPointer<FocusStop>(stop())] {
    if (stop) stop->click();
  });
}

}  // namespace qt
