#pragma once

#include <QObject>
#include <optional>
#include <vector>

#include "forms/form.h"
#include "forms/layout.h"
#include "forms/slot_cursor.h"

namespace qt {

// A cursor that the arrow keys move among the slots of the window's grid that show a picture,
// element 0 first. Its frame is drawn only once an arrow key has moved it, and is gone at the next press
// of a mouse button in the window.
class KeyboardCursor final : public QObject {
  Q_OBJECT

 public:
  // SURFACE draws the slots: it is repainted when the frame comes or goes, and a press of a
  // mouse button anywhere in its window hides the frame.
  KeyboardCursor(forms::Form& form, QWidget* surface);
  ~KeyboardCursor() override;

  // The cursor of the grid that lends its keys to WINDOW, nullptr when none does.
  static KeyboardCursor* lentTo(const forms::Form& window);

  // Moves the cursor for an arrow key, or shows its frame where it is when none is drawn;
  // false for any other key.
  bool move(forms::Key key);
  // Moves the cursor to the first slot that shows a picture, its frame drawn.
  void toFirst();
  // Moves the cursor to the slot of that index, its frame drawn.
  void moveTo(int index);
  // The slot under the cursor, nullptr while no slot shows a picture.
  forms::Control* current() const;
  // The slot the frame is drawn around, nullptr while none is drawn.
  const forms::Control* framed() const;
  // The framed slot while the keyboard's focus is on a panel of its window, else nullptr.
  const forms::Control* focused() const;
  // True when the control is one of the grid's slots.
  bool holds(const forms::Control& control) const;
  // True when the form lays out a slot grid.
  static bool hasGrid(const forms::Form& form);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool showsPicture(int index) const;
  forms::SlotCursor::Shows shows() const;
  // Shows the frame where the cursor is and tells a screen reader.
  void frameCurrent();
  void setFramed(bool on);
  // Tells a screen reader where the cursor is.
  void announce();
  // Tells a screen reader that the focus came to the framed slot or left it.
  void focusMoved(QWidget* from, QWidget* to);
  bool onPanel(const QWidget* widget) const;

  std::vector<forms::Control*> slots_;
  forms::SlotCursor grid_;
  QWidget* surface_;
  bool framed_ = false;
};

}  // namespace qt
