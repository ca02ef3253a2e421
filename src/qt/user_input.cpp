/*
 * Plays mouse, keyboard and window actions on the live Qt widgets by sending them synthetic events
 * or calling their own slots. Mouse calls turn a control's twips into a point of the client area,
 * find the widget there and send it the event. down() and up() share the held buttons and the
 * grabbing widget, so each press needs its release, or later events keep going to the old widget.
 * Actions on a missing window or widget do nothing or return false.
 */
#include "qt/user_input.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "qt/folder_list_widget.h"
#include "qt/form_window.h"
#include "qt/painting.h"

namespace qt {

namespace {

Qt::MouseButton qtButton(int button) {
  switch (button) {
    case UserInput::Right:
      return Qt::RightButton;
    case UserInput::Middle:
      return Qt::MiddleButton;
    default:
      return Qt::LeftButton;
  }
}

Qt::MouseButtons qtButtons(int buttons) {
  Qt::MouseButtons result;
  if (buttons & UserInput::Left) result |= Qt::LeftButton;
  if (buttons & UserInput::Right) result |= Qt::RightButton;
  if (buttons & UserInput::Middle) result |= Qt::MiddleButton;
  return result;
}

void send(QWidget* widget, QPoint local, QEvent::Type type, Qt::MouseButton button,
          int buttons) {
  // Targets are held by QPointer, so a widget destroyed by an earlier event of a sequence arrives
  // here as null.
  if (!widget) return;
  QMouseEvent event(type, QPointF(local), QPointF(widget->mapToGlobal(local)), button,
                    qtButtons(buttons), Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
}

}  // namespace

UserInput::Target UserInput::targetFor(const forms::Control& control, int x, int y) const {
  QWidget* client = view_.clientOf(control.form());
  if (!client) return {};
  QPoint point = view_.clientPosition(control) + QPoint(pixels(x), pixels(y));
  // While a button is held, the widget that took the first press gets the events even when the
  // point has left it, as in a real drag. If it has been destroyed, the widget under the point is
  // used; childAt() gives null over bare client area, which then is the target itself.
  QWidget* widget = held_ && grabbed_ ? grabbed_.data() : client->childAt(point);
  if (!widget) widget = client;
  return {widget, widget->mapFrom(client, point)};
}

void UserInput::down(const forms::Control& control, int button, int x, int y) {
  Target target = targetFor(control, x, y);
  // Tested before the button is added, so a second button pressed during a drag does not move the
  // grab.
  if (held_ == 0) grabbed_ = target.widget;
  held_ |= button;
  send(target.widget, target.local, QEvent::MouseButtonPress, qtButton(button), held_);
}

void UserInput::move(const forms::Control& control, int buttons, int x, int y) {
  Target target = targetFor(control, x, y);
  // Qt expects no single button on a move, just the set held. That set comes from the caller,
  // while the choice of target still follows held_.
  send(target.widget, target.local, QEvent::MouseMove, Qt::NoButton, buttons);
}

void UserInput::up(const forms::Control& control, int button, int x, int y) {
  // Found before the button is cleared, so the release reaches the grabbing widget. With Left then
  // Right pressed, held_ is 3; releasing Left leaves 2 and the grab stays, and releasing Right
  // gives 0 and ends it.
  Target target = targetFor(control, x, y);
  held_ &= ~button;
  send(target.widget, target.local, QEvent::MouseButtonRelease, qtButton(button), held_);
  if (held_ == 0) grabbed_ = nullptr;
}

void UserInput::click(const forms::Control& control, int x, int y) {
  QWidget* widget = view_.widgetOf(control);
  // Buttons and boxes of the platform answer their own click signal.
  if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isVisible()) {
    button->click();
    return;
  }
  down(control, Left, x, y);
  up(control, Left, x, y);
}

void UserInput::doubleClick(const forms::Control& control, int x, int y) {
  Target target = targetFor(control, x, y);
  // Qt's own order for a double click: its second press arrives as MouseButtonDblClick. A release
  // reports no buttons held, since Qt leaves out the one just let go. The target is found once and
  // held_ is not touched.
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                            QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
    send(target.widget, target.local, type, Qt::LeftButton,
         type == QEvent::MouseButtonRelease ? 0 : Left);
  }
}

bool UserInput::pickDrive(const forms::Control& driveList, const std::string& drive) {
  auto* list = qobject_cast<QComboBox*>(view_.widgetOf(driveList));
  if (!list) return false;
  int index = list->findData(QString::fromStdString(drive));
  if (index < 0) return false;
  list->setCurrentIndex(index);
  // setCurrentIndex() does not emit activated, which Qt keeps for a user's choice, so it is
  // emitted by hand.
  emit list->activated(index);
  return true;
}

bool UserInput::openFolder(const forms::Control& folderList, const std::string& path) {
  auto* list = qobject_cast<FolderListWidget*>(view_.widgetOf(folderList));
  return list && list->open(path);
}

void UserInput::typeText(const forms::Control& textBox, const std::string& text) {
  auto* edit = qobject_cast<QLineEdit*>(view_.widgetOf(textBox));
  if (!edit) return;
  edit->setText(QString::fromStdString(text));
  // setText() does not emit textEdited either. The text is read back because the box may have
  // shortened it to its maximum length.
  emit edit->textEdited(edit->text());
}

void UserInput::check(const forms::Control& checkBox, bool on) {
  auto* box = qobject_cast<QCheckBox*>(view_.widgetOf(checkBox));
  // click() toggles, so clicking a box already in the wanted state would undo it; unlike
  // setChecked(), it also emits clicked.
  if (box && box->isChecked() != on) box->click();
}

bool UserInput::key(const forms::Form& form, const std::string& name) {
  QWidget* window = view_.windowOf(form);
  if (!window) return false;
  int code = 0;
  QString text;
  if (name == "Escape") code = Qt::Key_Escape;
  else if (name == "Return") code = Qt::Key_Return, text = "\r";
  else if (name == "Tab") code = Qt::Key_Tab, text = "\t";
  else if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
    // Qt's letter codes run in order from Key_A, so "c" gives Key_A + 2, which is Key_C. The text
    // keeps the case given.
    code = Qt::Key_A + (std::toupper(static_cast<unsigned char>(name[0])) - 'A');
    text = QString::fromStdString(name);
  } else {
    return false;
  }
  QWidget* target = window->focusWidget() ? window->focusWidget() : window;
  QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
  QApplication::sendEvent(target, &press);
  // The press may have closed the form and destroyed the target, so the release is skipped; the
  // key still counts as pressed.
  if (!view_.windowOf(form)) return true;
  QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
  QApplication::sendEvent(target, &release);
  return true;
}

void UserInput::close(const forms::Form& form) {
  if (QWidget* window = view_.windowOf(form)) window->close();
}

void UserInput::minimize(const forms::Form& form) {
  if (QWidget* window = view_.windowOf(form)) window->showMinimized();
}

void UserInput::restore(const forms::Form& form) {
  if (QWidget* window = view_.windowOf(form)) window->showNormal();
}

void UserInput::drag(const forms::Form& form, int left, int top) {
  if (QWidget* window = view_.windowOf(form)) {
    // Whole-number division drops any part of a pixel.
    window->move(left / forms::kTwipsPerPixel, top / forms::kTwipsPerPixel);
  }
}

bool UserInput::snap(const forms::Form& form, const std::string& file) {
  QWidget* client = view_.clientOf(form);
  if (!client) return false;
  // The snapshot has the client area's size in logical pixels, as on a screen of scale 1.
  const QImage drawn = client->grab().toImage();
  // On a screen of scale 2, a 400 by 300 client area is grabbed as 800 by 600 pixels and reduced
  // here.
  return drawn.scaled(client->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .save(QString::fromStdString(file), "PNG");
}

}  // namespace qt
