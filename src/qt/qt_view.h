#pragma once

#include <QObject>
#include <QPoint>
#include <map>
#include <memory>

#include "forms/runtime.h"
#include "forms/view.h"

class QEventLoop;
class QWidget;

namespace qt {

class FormWindow;

// Draws every window of the runtime as a real top-level Qt window and feeds the user's input
// back to the runtime as events.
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

  // The top-level window of a form, or nullptr when it has none.
  QWidget* windowOf(const forms::Form& form) const;
  // The widget that draws the form's client area.
  QWidget* clientOf(const forms::Form& form) const;
  // The control's top-left corner in the client area, in pixels.
  QPoint clientPosition(const forms::Control& control) const;
  // The widget of a windowed control (picture box, lists, buttons, ...), or nullptr.
  QWidget* widgetOf(const forms::Control& control) const;

 private:
  FormWindow* find(const forms::Form& form) const;

  forms::Runtime& runtime_;
  std::map<const forms::Form*, std::unique_ptr<FormWindow>> windows_;
  std::map<const forms::Form*, QEventLoop*> modalLoops_;
};

}  // namespace qt
