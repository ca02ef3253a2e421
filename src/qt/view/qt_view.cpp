/*
 * Keeps one entry per form and passes the runtime's notices on to the form's real window, which
 * realize makes on first showing or first request. created has to come first, since realize serves
 * only forms that have an entry. find makes no window, so a control's change in a form without one
 * is dropped, and the window reads the form's state when it is made. destroyed removes the entry
 * and ends a modal loop running for the form.
 */
#include "qt/view/qt_view.h"

#include <QApplication>
#include <QEventLoop>

#include "qt/view/form_window.h"
#include "qt/view/pixels.h"
#include "qt/view/surface.h"
#include "qt/view/surface_accessible.h"
#include "qt/view/window_fonts.h"

namespace qt {

QtView::QtView(forms::Runtime& runtime) : runtime_(runtime) {
  installSurfaceAccessibility();
}

QtView::~QtView() { runtime_.attach(nullptr); }

FormWindow* QtView::find(const forms::Form& form) const {
  auto it = windows_.find(&form);
  return it == windows_.end() ? nullptr : it->second.window.get();
}

FormWindow* QtView::realize(const forms::Form& form) {
  auto it = windows_.find(&form);
  if (it == windows_.end()) return nullptr;
  Entry& entry = it->second;
  // The new window takes the form's whole present state, its visibility included.
  if (!entry.window) {
    entry.window = std::make_unique<FormWindow>(*entry.form, presses_);
    // Its later showings come through the filter; this one came before it.
    entry.window->installEventFilter(this);
    if (entry.window->isVisible()) awaited_.shown(entry.window.get());
  }
  return entry.window.get();
}

void QtView::created(forms::Form& form) {
  // The program declares its fonts before it makes a window; installing them again changes nothing.
  installFontFaces(runtime_.fontFaces());
  windows_[&form] = Entry{&form, nullptr};
}

void QtView::changed(forms::Form& form) {
  if (FormWindow* window = find(form)) {
    window->syncWindow();
  } else if (form.visible()) {
    realize(form);
  }
}

void QtView::changed(forms::Control& control) {
  FormWindow* window = find(control.form());
  if (!window) return;
  window->syncControl(control);
}

void QtView::restacked(forms::Form& form) {
  if (FormWindow* window = find(form)) window->restack();
}

void QtView::destroyed(forms::Form& form) {
  auto it = windows_.find(&form);
  if (it == windows_.end()) return;
  // The window may be in the middle of delivering the event that closed it.
  FormWindow* window = it->second.window.release();
  // The entry goes before the loop is ended and the window detached, so that find and realize no
  // longer return this window.
  windows_.erase(it);
  // quit only marks the loop to end: exec in runModal returns once this call has unwound, and the
  // map entry is erased there.
  if (auto loop = modalLoops_.find(&form); loop != modalLoops_.end()) loop->second->quit();
  if (!window) return;
  // The window lives on until Qt gets round to deleting it, and events may still reach it, hence
  // detach first.
  window->detach();
  window->deleteLater();
}

void QtView::repaint(forms::Control& control) {
  // repaint() paints at once, where update() would wait for the event loop.
  if (FormWindow* window = find(control.form())) window->surfaceOf(control)->repaint();
}

void QtView::activate(forms::Form& form) {
  if (FormWindow* window = find(form)) {
    window->activateWindow();
    window->raise();
    awaited_.activated(window);
  }
}

void QtView::runModal(forms::Form& form) {
  FormWindow* window = realize(form);
  if (!window) return;
  QEventLoop loop;
  modalLoops_[&form] = &loop;
  window->activateWindow();
  awaited_.activated(window);
  loop.exec();
  // The form may have been destroyed during the loop, so its address serves only as a key here.
  modalLoops_.erase(&form);
}

bool QtView::eventFilter(QObject* watched, QEvent* event) {
  // The filter is installed only on form windows, so the cast holds; returning false lets the
  // event go on to the window.
  if (event->type() == QEvent::Show) awaited_.shown(static_cast<QWidget*>(watched));
  return false;
}

void QtView::quit() { QCoreApplication::exit(0); }

QWidget* QtView::windowOf(const forms::Form& form) { return realize(form); }

QWidget* QtView::clientOf(const forms::Form& form) {
  FormWindow* window = realize(form);
  return window ? window->client() : nullptr;
}

QWidget* QtView::widgetOf(const forms::Control& control) {
  FormWindow* window = realize(control.form());
  return window ? window->widgetOf(control) : nullptr;
}

QPoint QtView::clientPosition(const forms::Control& control) const {
  QPoint position = pixelRect(control).topLeft();
  // A line is placed by its end points: its first end counts, even where that is not the top-left
  // one.
  if (control.kind() == forms::ControlKind::Line) {
    position = QPoint(pixels(control.x1()), pixels(control.y1()));
  }
  // Each container's corner is relative to the next one out, so they add up: a control at 5, 5 in
  // a box at 10, 20 gives 15, 25.
  for (const forms::Control* box = control.container(); box; box = box->container()) {
    position += pixelRect(*box).topLeft();
  }
  return position;
}

}  // namespace qt
