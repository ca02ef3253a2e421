/*
 * Moves a frame over the picture slots of a form's grid by key, and tells a screen reader where it
 * is. The grid object keeps the position, while this class supplies which slots show a picture,
 * repaints the surface and announces the slot. A key or a direct move turns the frame on, and a
 * mouse press in the same window turns it off. Open cursors are listed together, so that another
 * window can find the one that lends it keys.
 */
#include "qt/view/keyboard_cursor.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <algorithm>

#include "forms/key_targets.h"
#include "qt/view/surface.h"
#include "qt/view/surface_accessible.h"

namespace qt {

namespace {

// The cursors of the windows that are open: a grid may lend its keys to another window.
std::vector<KeyboardCursor*>& cursors() {
  static std::vector<KeyboardCursor*> open;
  return open;
}

// The slots of the form's grid, slot 0 first.
std::vector<forms::Control*> slotsOf(const forms::Form& form) {
  std::vector<forms::Control*> grid;
  for (const auto& control : form.controls()) {
    if (control->gridColumns() > 0) grid.push_back(control.get());
  }
  std::sort(grid.begin(), grid.end(), [](const forms::Control* a, const forms::Control* b) {
    return a->index() < b->index();
  });
  return grid;
}

}  // namespace

// The form must have at least one grid slot, which hasGrid tells, because the first slot is read
// here. The grid is built from slots_, so slots_ has to be declared before it in the class.
KeyboardCursor::KeyboardCursor(forms::Form& form, QWidget* surface)
    : slots_(slotsOf(form)),
      grid_(static_cast<int>(slots_.size()), slots_.front()->gridColumns()),
      surface_(surface) {
  cursors().push_back(this);
  connect(qApp, &QApplication::focusChanged, this, &KeyboardCursor::focusMoved);
}

KeyboardCursor::~KeyboardCursor() { std::erase(cursors(), this); }

KeyboardCursor* KeyboardCursor::lentTo(const forms::Form& window) {
  for (KeyboardCursor* cursor : cursors()) {
    if (forms::lendsKeyTo(*cursor->slots_.front(), window)) return cursor;
  }
  return nullptr;
}

bool KeyboardCursor::hasGrid(const forms::Form& form) {
  return std::any_of(form.controls().begin(), form.controls().end(),
                     [](const auto& control) { return control->gridColumns() > 0; });
}

bool KeyboardCursor::showsPicture(int index) const {
  if (index < 0 || index >= static_cast<int>(slots_.size())) return false;
  const forms::Control& slot = *slots_[index];
  return slot.visible() && slot.picture() != nullptr;
}

forms::SlotCursor::Shows KeyboardCursor::shows() const {
  return [this](int slot) { return showsPicture(slot); };
}

// True means that the key belongs to the grid, even when no slot gets framed; only a key with no
// step is left to the caller.
bool KeyboardCursor::move(forms::Key key) {
  const int step = grid_.step(key);
  if (step == 0) return false;
  if (grid_.move(step, framed_, shows())) frameCurrent();
  return true;
}

void KeyboardCursor::toFirst() { moveTo(0); }

void KeyboardCursor::moveTo(int index) {
  grid_.moveTo(index);
  if (grid_.move(0, framed_, shows())) frameCurrent();
}

void KeyboardCursor::frameCurrent() {
  setFramed(true);
  surface_->update();
  announce();
}

bool KeyboardCursor::holds(const forms::Control& control) const {
  return std::find(slots_.begin(), slots_.end(), &control) != slots_.end();
}

void KeyboardCursor::announce() {
  forms::Control* slot = current();
  if (!slot || !QAccessible::isActive()) return;
  auto* surface = dynamic_cast<SurfaceAccessible*>(QAccessible::queryAccessibleInterface(surface_));
  if (surface) surface->announceFocus(*slot);
}

// Worked out anew on each call from the pictures shown at that moment, so the result can change
// between calls and may be null.
forms::Control* KeyboardCursor::current() const {
  const std::optional<int> at = grid_.settled(shows());
  return at ? slots_[*at] : nullptr;
}

const forms::Control* KeyboardCursor::framed() const { return framed_ ? current() : nullptr; }

bool KeyboardCursor::onPanel(const QWidget* widget) const {
  return qobject_cast<const Surface*>(widget) && widget->window() == surface_->window();
}

const forms::Control* KeyboardCursor::focused() const {
  return onPanel(QApplication::focusWidget()) ? framed() : nullptr;
}

void KeyboardCursor::focusMoved(QWidget* from, QWidget* to) {
  const forms::Control* slot = framed();
  // Only crossing the panel's edge counts: from a surface to a text box the focus has left, while
  // from one surface of the window to another nothing is said.
  if (!slot || onPanel(from) == onPanel(to) || !QAccessible::isActive()) return;
  if (onPanel(to)) return announce();
  auto* surface = dynamic_cast<SurfaceAccessible*>(QAccessible::queryAccessibleInterface(surface_));
  if (surface) surface->announceFocusLeft(*current());
}

void KeyboardCursor::setFramed(bool on) {
  // Stopping here when nothing changes keeps the filter's installs and removals in pairs;
  // repainting is left to the callers.
  if (framed_ == on) return;
  framed_ = on;
  // Presses are watched only while the frame is drawn.
  if (on) {
    qApp->installEventFilter(this);
  } else {
    qApp->removeEventFilter(this);
  }
}

bool KeyboardCursor::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter sees the whole program's events, so presses in other windows are passed over. The
    // grid's position stays, and the press still reaches its widget.
    if (widget && widget->window() == surface_->window()) {
      setFramed(false);
      surface_->update();
    }
  }
  return false;
}

}  // namespace qt
