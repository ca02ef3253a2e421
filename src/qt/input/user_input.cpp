/*
 * Turns requests about forms and controls, in twips, into window-system events that Qt handles
 * before the call returns. Mouse requests find their window and point first, then pass through one
 * sender; keys go out as press and release pairs. Both share a made-up clock that only moves
 * forward, by which Qt tells double clicks from single ones, and the mouse presses also share a
 * record of the buttons held. Drive and folder picks act on the widgets directly, so they check
 * for themselves that a person could reach the window.
 */
#include "qt/input/user_input.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QImage>
#include <QStyle>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>
#include <map>
#include <string_view>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qwindowsysteminterface.h>

#include "platform/formats/letter_case.h"
#include "qt/view/folder_list_widget.h"
#include "qt/view/forms_events.h"
#include "qt/view/pixels.h"

namespace qt {

namespace {

using Delivery = QWindowSystemInterface::SynchronousDelivery;

struct NamedKey {
  int code = 0;  // 0: the name is no key
  Qt::KeyboardModifiers modifiers;
  QString text;
};

// LETTER must be an ASCII letter, which keyNamed checks first. Key codes follow the alphabet: 'c'
// gives Key_A + 2, and with Ctrl the text is character 3. Without Ctrl the text keeps the letter's
// case, while the code is the same for both.
NamedKey letterKey(char letter, Qt::KeyboardModifiers modifiers) {
  const int code = Qt::Key_A + (platform::lowerAscii(letter) - 'a');
  // A letter typed with Ctrl held brings the control character, as on a real keyboard.
  if (modifiers & Qt::ControlModifier) {
    return {code, modifiers, QString(QChar(code - Qt::Key_A + 1))};
  }
  return {code, modifiers, QString(QChar(letter))};
}

// The key of a key name: a letter, "Ctrl+" and a letter, or a key named below.
NamedKey keyNamed(const std::string& name) {
  static const std::map<std::string, NamedKey, std::less<>> kKeys = {
      {"Escape", {Qt::Key_Escape, Qt::NoModifier, QString()}},
      {"Return", {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")}},
      {"Tab", {Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")}},
      {"Space", {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")}},
      {"Left", {Qt::Key_Left, Qt::NoModifier, QString()}},
      {"Right", {Qt::Key_Right, Qt::NoModifier, QString()}},
      {"Up", {Qt::Key_Up, Qt::NoModifier, QString()}},
      {"Down", {Qt::Key_Down, Qt::NoModifier, QString()}},
      {"PageUp", {Qt::Key_PageUp, Qt::NoModifier, QString()}},
      {"PageDown", {Qt::Key_PageDown, Qt::NoModifier, QString()}},
      {"F1", {Qt::Key_F1, Qt::NoModifier, QString()}},
      {"F6", {Qt::Key_F6, Qt::NoModifier, QString()}},
      {"Alt+F4", {Qt::Key_F4, Qt::AltModifier, QString()}},
      {"Shift+Tab", {Qt::Key_Backtab, Qt::ShiftModifier, QString()}},
      {"BackSpace", {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")}},
      {"+", {Qt::Key_Plus, Qt::ShiftModifier, QStringLiteral("+")}},
      {"KP_Add", {Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+")}},
  };
  // The table comes first, so only names missing from it are tried as letters.
  if (auto found = kKeys.find(name); found != kKeys.end()) return found->second;
  // A letter is an ASCII one, whatever the user's language.
  const auto isLetter = [](char c) {
    const char lower = platform::lowerAscii(c);
    return lower >= 'a' && lower <= 'z';
  };
  if (name.size() == 1 && isLetter(name[0])) return letterKey(name[0], Qt::NoModifier);
  constexpr std::string_view kCtrl = "Ctrl+";
  // The exact length keeps out names such as "Ctrl+F1": only six characters, the last a letter,
  // will do.
  if (name.size() == kCtrl.size() + 1 && name.starts_with(kCtrl) && isLetter(name.back())) {
    return letterKey(name.back(), Qt::ControlModifier);
  }
  return {};
}

}  // namespace

// Null for a form without a window as well as for a hidden one; the mouse and key senders then do
// nothing.
QWindow* UserInput::shownWindow(const forms::Form& form) const {
  QWidget* window = view_.windowOf(form);
  return window && window->isVisible() ? window->windowHandle() : nullptr;
}

bool UserInput::reachable(const forms::Form& form) const {
  QWindow* window = shownWindow(form);
  // Qt applies modal blocking to input events, but not to calls made on a widget, so the methods
  // that make such calls ask here first.
  return window && !QGuiApplicationPrivate::instance()->isWindowBlocked(window);
}

UserInput::Place UserInput::placeOf(const forms::Control& control, int x, int y) const {
  // The client area fills the window, so client and window positions are the same.
  QPoint local = view_.clientPosition(control) + QPoint(pixels(x), pixels(y));
  return {shownWindow(control.form()), local};
}

// HELD is the state after the event: a press includes its own button, a release does not.
void UserInput::mouse(const Place& place, QEvent::Type type, Qt::MouseButton button, int held) {
  // An earlier event of the same gesture may have closed the window.
  if (!place.window) return;
  QWindow* window = place.window;
  QPointF local(place.local);
  QPointF global(window->mapToGlobal(place.local));
  // This entry takes native pixels, so Qt's scaling is undone beforehand: at scale 2 the local
  // point (10, 20) goes in as (20, 40).
  QWindowSystemInterface::handleMouseEvent<Delivery>(
      window, time_, QHighDpi::toNativeLocalPosition(local, window),
      QHighDpi::toNativeGlobalPosition(global, window), qtButtons(held), button, type);
}

void UserInput::waitOutDoubleClick() {
  // No real time passes. With an interval of 400 ms the clock jumps 401, so the next press comes
  // too late to pair with an earlier one.
  time_ += QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1;
}

void UserInput::press(const Place& place, int button) {
  // Updated before the event is sent, since the event reports the buttons with this one already
  // down.
  held_ |= button;
  mouse(place, QEvent::MouseButtonPress, qtButton(button), held_);
}

void UserInput::release(const Place& place, int button) {
  ++time_;
  held_ &= ~button;
  mouse(place, QEvent::MouseButtonRelease, qtButton(button), held_);
}

void UserInput::down(const forms::Control& control, int button, int x, int y) {
  waitOutDoubleClick();
  press(placeOf(control, x, y), button);
}

// The buttons come from the caller; held_ is neither read nor changed.
void UserInput::move(const forms::Control& control, int buttons, int x, int y) {
  ++time_;
  mouse(placeOf(control, x, y), QEvent::MouseMove, Qt::NoButton, buttons);
}

void UserInput::up(const forms::Control& control, int button, int x, int y) {
  release(placeOf(control, x, y), button);
}

void UserInput::click(const forms::Control& control, int x, int y) {
  // Found once, before the press, so the release goes to the same point even if handling the press
  // moves the control.
  Place place = placeOf(control, x, y);
  waitOutDoubleClick();
  press(place, forms::kLeftButton);
  release(place, forms::kLeftButton);
}

// Qt makes the second press a double click: it comes soon after the first, at the same place.
void UserInput::doubleClick(const forms::Control& control, int x, int y) {
  Place place = placeOf(control, x, y);
  waitOutDoubleClick();
  press(place, forms::kLeftButton);
  release(place, forms::kLeftButton);
  // If the first press is at time t, its release is at t + 1 and the second press at t + 2, well
  // within the double-click interval.
  ++time_;
  press(place, forms::kLeftButton);
  release(place, forms::kLeftButton);
}

// False means that there is no such list or drive. A list that a person could not use gives true
// with nothing picked, as a click there would have had no effect.
bool UserInput::pickDrive(const forms::Control& driveList, const std::string& drive) {
  auto* list = qobject_cast<QComboBox*>(view_.widgetOf(driveList));
  if (!list) return false;
  int index = list->findData(QByteArray::fromStdString(drive));
  if (index < 0) return false;
  if (!reachable(driveList.form()) || !list->isVisible() || !list->isEnabled()) return true;
  list->setCurrentIndex(index);
  // Changing the index from code does not send activated, which Qt keeps for the user's own
  // choice, so it is sent by hand, even when the drive was already current.
  emit list->activated(index);
  return true;
}

bool UserInput::openFolder(const forms::Control& folderList, const std::string& path) {
  auto* list = qobject_cast<FolderListWidget*>(view_.widgetOf(folderList));
  if (!list) return false;
  // As in pickDrive, a list out of reach gives true and the folder stays unopened.
  if (!reachable(folderList.form()) || !list->isVisible() || !list->isEnabled()) return true;
  return list->open(path);
}

void UserInput::typeText(const forms::Control& textBox, const std::string& text) {
  // Held as a QPointer because the click or any keystroke may destroy the window; the remaining
  // keystrokes then do nothing.
  QPointer<QWindow> window = shownWindow(textBox.form());
  click(textBox, textBox.width() / 2, textBox.height() / 2);
  keyStroke(window, Qt::Key_A, Qt::ControlModifier, QString());
  QString typed = QString::fromStdString(text);
  // With new text, its first character replaces the selection; empty text has none, so Backspace
  // deletes the selection instead.
  if (typed.isEmpty()) keyStroke(window, Qt::Key_Backspace, Qt::NoModifier, QString());
  // Going by whole code points sends a character outside the 16-bit range as one keystroke, not as
  // two surrogate halves. The text carries the character, so the key code can stay unknown.
  for (char32_t c : typed.toUcs4()) {
    keyStroke(window, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&c, 1));
  }
}

void UserInput::check(const forms::Control& checkBox, bool on) {
  auto* box = qobject_cast<QCheckBox*>(view_.widgetOf(checkBox));
  if (!box || box->isChecked() == on) return;
  // The middle of the box itself, at the left, whatever the caption's length.
  int boxPixels = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box);
  // An indicator 13 pixels wide is clicked at pixel 13 / 2 + 1 = 7, turned into twips because
  // click takes twips.
  click(checkBox, (boxPixels / 2 + 1) * forms::kTwipsPerPixel, checkBox.height() / 2);
}

// True means that the name is a known key, even if the form is not on screen and nothing was sent.
bool UserInput::key(const forms::Form& form, const std::string& name) {
  const NamedKey key = keyNamed(name);
  if (key.code == 0) return false;
  keyStroke(shownWindow(form), key.code, key.modifiers, key.text);
  return true;
}

void UserInput::keyStroke(const QPointer<QWindow>& window, int code,
                          Qt::KeyboardModifiers modifiers, const QString& text) {
  // Each event may close the window, and with it end the keystrokes.
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    // Checked before each event, so a window destroyed by the press gets no release.
    if (!window) return;
    QWindowSystemInterface::handleKeyEvent<Delivery>(window, ++time_, type, code, modifiers, text);
  }
}

// A window kept hidden is closed the same way: Qt's window for it is made first.
void UserInput::close(const forms::Form& form) {
  QWidget* window = view_.windowOf(form);
  if (!window) return;
  window->createWinId();
  // Sent as a close request, so the window's own close handling runs and may refuse it.
  QWindowSystemInterface::handleCloseEvent<Delivery>(window->windowHandle());
}

void UserInput::minimize(const forms::Form& form) {
  // Set on the widget itself: no input event is sent and time_ stays as it is.
  if (QWidget* window = view_.windowOf(form)) window->showMinimized();
}

void UserInput::restore(const forms::Form& form) {
  if (QWidget* window = view_.windowOf(form)) window->showNormal();
}

void UserInput::drag(const forms::Form& form, int left, int top) {
  if (QWidget* window = view_.windowOf(form)) {
    // Qt's move places the window's frame, not its client area. The division drops any part of a
    // pixel.
    window->move(left / forms::kTwipsPerPixel, top / forms::kTwipsPerPixel);
  }
}

bool UserInput::snap(const forms::Form& form, const std::string& file) {
  QWidget* client = view_.clientOf(form);
  if (!client) return false;
  // The snapshot has the client area's size in logical pixels, as on a screen of scale 1.
  const QImage drawn = client->grab().toImage();
  // At scale 2 a client area of 300 x 200 is grabbed as 600 x 400 pixels and reduced to 300 x 200
  // here, so snapshots from different screens have the same size.
  return drawn.scaled(client->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
      .save(QString::fromStdString(file), "PNG");
}

}  // namespace qt
