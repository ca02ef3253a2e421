#pragma once

#include <QObject>

#include "forms/key_presses.h"

class QKeyEvent;

namespace qt {

// Watches the keyboard for the whole program: a key held in one window and released in another
// is still one press, and a key's gesture runs for a fresh press only.
class FreshPresses final : public QObject {
  Q_OBJECT

 public:
  FreshPresses();
  ~FreshPresses() override;

  // True when the press is one that a person made, not a repeat of one. Asked once a press.
  bool fresh(const QKeyEvent& event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  forms::KeyPresses presses_;
};

}  // namespace qt
