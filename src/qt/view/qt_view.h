#pragma once

#include <QObject>
#include <QPoint>
#include <map>
#include <memory>

#include "forms/runtime.h"
#include "forms/view.h"
#include "qt/view/awaited_window.h"
#include "qt/view/fresh_presses.h"

class QEventLoop;
class QWidget;

namespace qt {

class FormWindow;

// Draws every window of the runtime as a real top-level Qt window and feeds the user's input
// back to the runtime as events. A window's Qt widgets are made when it is first shown or first
// asked for: a window that stays hidden costs nothing at start-up.
class QtView final : public QObject, public forms::View {
  Q_OBJECT

 public:
  explicit QtView(forms::Runtime& runtime);
  ~QtView() override;

  void created(forms::Form& form) override;
  void changed(forms::Form& form) override;
  void changed(forms::Control& control) override;
  void restacked(forms::Form& form) override;
  void destroyed(forms::Form& form) override;
  void repaint(forms::Control& control) override;
  void activate(forms::Form& form) override;
  void runModal(forms::Form& form) override;
  void quit() override;

  // The top-level window of a form, or nullptr when the form does not exist.
  QWidget* windowOf(const forms::Form& form);
  // The widget that draws the form's client area.
  QWidget* clientOf(const forms::Form& form);
  // The control's top-left corner in the client area, in pixels.
  QPoint clientPosition(const forms::Control& control) const;
  // The widget of a windowed control (picture box, lists, buttons, ...), or nullptr.
  QWidget* widgetOf(const forms::Control& control);
  // The window last shown or activated, while the window system still owes it an answer.
  AwaitedWindow& awaited() { return awaited_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Entry {
    forms::Form* form;
    std::unique_ptr<FormWindow> window;  // null until the form is shown or asked for
  };

  // The form's real window, made now when it has none; nullptr when the form does not exist.
  FormWindow* realize(const forms::Form& form);
  // The form's real window if it has one already.
  FormWindow* find(const forms::Form& form) const;

  forms::Runtime& runtime_;
  std::map<const forms::Form*, Entry> windows_;
  std::map<const forms::Form*, QEventLoop*> modalLoops_;
  AwaitedWindow awaited_;
  FreshPresses presses_;
};

}  // namespace qt
