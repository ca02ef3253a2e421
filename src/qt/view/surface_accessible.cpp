/*
 * Builds the tree a screen reader walks through a window. Qt asks the factory for an interface by
 * class name, and the one for a surface lists the graphical controls, which have no widget of
 * their own, ahead of the widget children. A graphical control's interface is made when first
 * needed, registered with Qt, and found again by the id kept in children_ until the surface's
 * interface is destroyed. Announcements compare a control with what was last told about it, so a
 * caller need not know what changed.
 */
#include "qt/view/surface_accessible.h"

#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>

#include "forms/gestures.h"
#include "qt/view/focus_stop.h"
#include "qt/view/focus_stop_accessible.h"
#include "qt/view/form_window.h"
#include "qt/view/keyboard_cursor.h"
#include "qt/view/option_accessible.h"
#include "qt/view/pixels.h"
#include "qt/view/spoken_control.h"
#include "qt/view/surface.h"

namespace qt {

namespace {

// An image or a label that a person sees: an image only while it shows a picture. A control that
// Tab reaches is read through the widget of its stop instead.
bool shownToReader(const forms::Control& control) {
  using enum forms::ControlKind;
  if (!control.visible() || control.keyStop()) return false;
  // A label or an indicator counts whatever picture it has; the picture test below is for plain
  // images only.
  if (control.kind() == Label || control.indicator()) return true;
  return control.kind() == Image && control.picture() != nullptr;
}

// A graphical control for a screen reader. It reads its control only while the surface that
// draws it still has its window: the controls go with the window.
class GraphicalAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // The state at creation counts as already told, so a later announce() reports only what has
  // changed since.
  GraphicalAccessible(Surface* surface, forms::Control& control)
      : surface_(surface), control_(control) {
    remember();
  }

  // A screen reader can keep an interface longer than the form lives, so the queries below test
  // this before they read control_. The QPointer turns null when the surface is destroyed;
  // detached() covers a surface that outlives its form.
  bool isValid() const override { return surface_ && !surface_->detached(); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return isValid() ? surface_->window()->windowHandle() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return isValid() ? QAccessible::queryAccessibleInterface(surface_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QString text(QAccessible::Text kind) const override {
    if (!isValid()) return {};
    switch (kind) {
      case QAccessible::Name:
        return spokenNameOf(control_);
      case QAccessible::Description:
        return spokenPathOf(control_);
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  // The answer is in screen coordinates: with the surface's corner at (100, 50), a control at (8,
  // 4) on it is reported at (108, 54), its size unchanged.
  QRect rect() const override {
    if (!isValid()) return {};
    const QRect local = pixelRect(control_);
    return QRect(surface_->mapToGlobal(local.topLeft()), local.size());
  }

  QAccessible::Role role() const override {
    return isValid() ? spokenRoleOf(control_) : QAccessible::NoRole;
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid() || !shownToReader(control_)) {
      state.invisible = true;
      return state;
    }
    state.disabled = !control_.enabled();
    state.checkable = control_.indicator();
    state.checked = control_.indicatorOn();
    // An indicator is checkable so that its mark is read out, and read-only so that it is not
    // offered as something to tick.
    state.readOnly = control_.indicator();
    if (const KeyboardCursor* cursor = surface_->keyboardCursor();
        cursor && cursor->holds(control_)) {
      state.focusable = true;
      state.focused = cursor->focused() == &control_;
    }
    return state;
  }

  // The cast matters: the action interface is the second base class, at another address than the
  // first, and a void pointer made straight from this would point at the wrong one.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override {
    // A control without a mouse handler offers no action. doAction() relies on this list too,
    // which also stops it once the surface is gone.
    if (!isValid() || !(control_.onClick || control_.onDblClick)) return {};
    return {pressAction()};
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  // The gesture runs after the screen reader has its answer: it may open a modal window.
  void doAction(const QString& action) override {
    if (action != pressAction() || actionNames().isEmpty()) return;
    // The lambda captures the surface and the control but not this, as the interface may be
    // deleted before the timer fires. With the surface as context, the call is dropped if the
    // surface is destroyed first; the test inside covers a form that went meanwhile.
    QTimer::singleShot(0, surface_.data(), [surface = surface_, control = &control_] {
      if (!surface || surface->detached()) return;
      // There is one action for both gestures, so a control that has both handlers gets the double
      // click.
      if (control->onDblClick) {
        forms::doubleClickControl(*control);
      } else {
        forms::clickControl(*control);
      }
    });
  }

  // Tells a screen reader what changed since it was last told.
  void announce() {
    const bool shown = shownToReader(control_);
    const QString name = text(QAccessible::Name);
    const QString description = text(QAccessible::Description);
    // Showing or hiding takes the place of the name event, since the reader meets the control
    // afresh. An image that gets its picture and a new name together sends ObjectShow and no
    // NameChanged.
    if (shown != shown_) {
      QAccessibleEvent event(this, shown ? QAccessible::ObjectShow : QAccessible::ObjectHide);
      QAccessible::updateAccessibility(&event);
    } else if (shown && name != name_) {
      QAccessibleEvent event(this, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&event);
    }
    if (shown && description != description_) {
      QAccessibleEvent event(this, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&event);
    }
    if (shown && control_.indicatorOn() != on_) {
      // The flags in this event say which states changed, not their new values; the reader gets
      // those from state().
      QAccessible::State changed;
      changed.checked = true;
      QAccessibleStateChangeEvent event(this, changed);
      QAccessible::updateAccessibility(&event);
    }
    // Must come last, as the comparisons above need the old values.
    remember();
  }

 private:
  void remember() {
    shown_ = shownToReader(control_);
    name_ = text(QAccessible::Name);
    description_ = text(QAccessible::Description);
    on_ = control_.indicatorOn();
  }

  QPointer<Surface> surface_;
  forms::Control& control_;
  bool shown_ = false;
  bool on_ = false;
  QString name_, description_;
};

// A form's window is a window to a screen reader, not the plain widget Qt would take it for.
QAccessibleInterface* surfaceFactory(const QString& key, QObject* object) {
  // Qt tries the object's own class name first and then those of its base classes, so a subclass
  // arrives here under its base's name too and the casts still hold. A null answer lets Qt go on
  // looking.
  if (key == QLatin1String(Surface::staticMetaObject.className())) {
    return new SurfaceAccessible(static_cast<Surface*>(object));
  }
  if (key == QLatin1String(FocusStop::staticMetaObject.className())) {
    return new FocusStopAccessible(static_cast<FocusStop*>(object));
  }
  if (key == QLatin1String(QRadioButton::staticMetaObject.className())) {
    return new OptionAccessible(static_cast<QRadioButton*>(object));
  }
  if (key == QLatin1String(FormWindow::staticMetaObject.className())) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  return nullptr;
}

QAccessible::Role roleOf(const Surface& surface) {
  if (!surface.owner()) return QAccessible::Client;
  if (surface.owner()->kind() == forms::ControlKind::Frame) return QAccessible::Grouping;
  return QAccessible::Pane;
}

}  // namespace

SurfaceAccessible::SurfaceAccessible(Surface* surface)
    : QAccessibleWidget(surface, roleOf(*surface)) {}

SurfaceAccessible::~SurfaceAccessible() {
  // These interfaces have no QObject whose end would make Qt drop them, so they are deleted here
  // by id.
  for (const auto& [control, id] : children_) QAccessible::deleteAccessibleInterface(id);
}

Surface* SurfaceAccessible::surface() const { return static_cast<Surface*>(widget()); }

QString SurfaceAccessible::text(QAccessible::Text kind) const {
  const forms::Control* owner = surface()->owner();
  // The detached test comes before the owner is read, because the owner goes with the form.
  if (kind != QAccessible::Name || !owner || surface()->detached()) {
    return QAccessibleWidget::text(kind);
  }
  if (!owner->caption().empty()) return QString::fromStdString(owner->caption());
  return QString::fromStdString(owner->spokenName());
}

// Takes only controls directly on this surface's owner, not those inside a nested container. The
// list is built anew on each call, so an index holds only until a control is shown or hidden.
std::vector<forms::Control*> SurfaceAccessible::graphicalChildren() const {
  std::vector<forms::Control*> shown;
  if (surface()->detached()) return shown;
  for (const auto& control : surface()->form().controls()) {
    if (control->container() == surface()->owner() && forms::isGraphical(control->kind()) &&
        shownToReader(*control)) {
      shown.push_back(control.get());
    }
  }
  return shown;
}

// Gives the same interface for a control each time, which indexOfChild() needs as it compares
// pointers. Qt owns the interface once it is registered; children_ keeps only the id.
QAccessibleInterface* SurfaceAccessible::interfaceOf(forms::Control& control) const {
  auto known = children_.find(&control);
  if (known != children_.end()) return QAccessible::accessibleInterface(known->second);
  auto* created = new GraphicalAccessible(surface(), control);
  children_[&control] = QAccessible::registerAccessibleInterface(created);
  return created;
}

int SurfaceAccessible::childCount() const {
  return static_cast<int>(graphicalChildren().size()) + QAccessibleWidget::childCount();
}

QAccessibleInterface* SurfaceAccessible::child(int index) const {
  const std::vector<forms::Control*> graphical = graphicalChildren();
  const int count = static_cast<int>(graphical.size());
  if (index < 0) return nullptr;
  // Graphical controls take the first indexes. With three of them, index 2 is the last and index 4
  // is widget child 1.
  if (index < count) return interfaceOf(*graphical[index]);
  return QAccessibleWidget::child(index - count);
}

int SurfaceAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const std::vector<forms::Control*> graphical = graphicalChildren();
  for (std::size_t index = 0; index < graphical.size(); ++index) {
    // Looks up without creating: a control that has no interface yet cannot be the child asked
    // about.
    auto known = children_.find(graphical[index]);
    if (known != children_.end() && QAccessible::accessibleInterface(known->second) == child) {
      return static_cast<int>(index);
    }
  }
  const int widgetIndex = QAccessibleWidget::indexOfChild(child);
  // Not found must stay -1: with three graphical controls, adding the offset would give 2, the
  // index of a real child.
  return widgetIndex < 0 ? -1 : widgetIndex + static_cast<int>(graphical.size());
}

QAccessibleInterface* SurfaceAccessible::childAt(int x, int y) const {
  if (surface()->detached()) return QAccessibleWidget::childAt(x, y);
  const QPoint local = surface()->mapFromGlobal(QPoint(x, y));
  // controlAt() answers with the owner where no graphical control lies, and the owner is this
  // surface itself, not a child of it.
  if (forms::Control* control = surface()->controlAt(local);
      control && control != surface()->owner() && shownToReader(*control)) {
    return interfaceOf(*control);
  }
  return QAccessibleWidget::childAt(x, y);
}

void SurfaceAccessible::announce(forms::Control& control) {
  // The cast holds because interfaceOf() alone fills children_. A new interface has already
  // remembered the present state and would find nothing to tell, so a control first met here gets
  // its show event directly.
  if (auto known = children_.find(&control); known != children_.end()) {
    static_cast<GraphicalAccessible*>(QAccessible::accessibleInterface(known->second))->announce();
  } else if (shownToReader(control)) {
    QAccessibleEvent event(interfaceOf(control), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
  }
}

void SurfaceAccessible::announceFocus(forms::Control& control) {
  QAccessibleEvent event(interfaceOf(control), QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void SurfaceAccessible::announceFocusLeft(forms::Control& control) {
  // The event says only that the focus flag changed. The reader then asks state(), so the cursor
  // must have left the control before this is called.
  QAccessible::State changed;
  changed.focused = true;
  QAccessibleStateChangeEvent event(interfaceOf(control), changed);
  QAccessible::updateAccessibility(&event);
}

void installSurfaceAccessibility() {
  // The static runs its initialiser once, so a second call installs nothing; the comma gives the
  // void call a value to store.
  static const bool installed = (QAccessible::installFactory(surfaceFactory), true);
  (void)installed;
}

}  // namespace qt
