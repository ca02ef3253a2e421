#pragma once

#include <QWidget>
#include <map>
#include <memory>

#include "forms/form.h"
#include "qt/view/window_keys.h"

namespace qt {

class FocusStop;
class Surface;

// The real top-level window of a form: fixed in size, with the title-bar buttons the form
// asks for; its client area is a Surface holding the widgets of the windowed controls.
class FormWindow final : public QWidget {
  Q_OBJECT

 public:
  // PRESSES watches the keyboard for every window of the program.
  FormWindow(forms::Form& form, FreshPresses& presses);

  forms::Form& form() const { return form_; }
  Surface* client() const { return client_; }
  QWidget* widgetOf(const forms::Control& control) const;
  // The widget a control is drawn in: its own for a windowed control, else its container's.
  QWidget* surfaceOf(const forms::Control& control) const;

  void syncWindow();
  void syncControl(forms::Control& control);
  void restack();
  // The form is gone: the window takes no more input and is deleted later.
  void detach();
  bool detached() const { return detached_; }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void createWidgets();
  QWidget* createWidget(forms::Control& control, QWidget* parent);
  void setTabOrder();
  // The widget that takes the focus for the control: its own, or its stop.
  QWidget* focusTaker(const forms::Control& control) const;
  // Tells a screen reader that a graphical control was shown, hidden or renamed.
  void announce(forms::Control& control);
  void pressCancelButton();
  // Ends the mouse's press on the window's surfaces without a click.
  void letGoOfPresses();
  // A window that has no minimise button, which a window manager minimised all the same, is
  // shown again at once: a modal one would otherwise block the program out of sight.
  void bringBack();
  // True when the window takes what another program drags over it: a file or folder, while no
  // modal window blocks it.
  bool takesDrop(const QDropEvent& event) const;
  // The form's position, or a place on the nearest screen when it would be shown wholly
  // outside every screen.
  QPoint shownPosition();

  forms::Form& form_;
  Surface* client_;
  FreshPresses& presses_;
  std::unique_ptr<WindowKeys> keys_;
  std::map<const forms::Control*, QWidget*> widgets_;
  std::map<const forms::Control*, FocusStop*> stops_;  // of the graphical controls Tab reaches
  bool detached_ = false;
  bool syncing_ = false;
};

}  // namespace qt
