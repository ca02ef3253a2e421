#include "qt/view/form_window.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

#include "forms/runtime.h"
#include "forms/user_actions.h"
#include "platform/formats/file_uri.h"
#include "platform/system/filesystem.h"
#include "qt/images/bitmap_image.h"
#include "qt/view/colours.h"
#include "qt/view/drive_list_widget.h"
#include "qt/view/focus_stop.h"
#include "qt/view/folder_list_widget.h"
#include "qt/view/forms_events.h"
#include "qt/view/pixels.h"
#include "qt/view/screen_placement.h"
#include "qt/view/surface.h"
#include "qt/view/surface_accessible.h"
#include "qt/view/window_fonts.h"

namespace qt {

namespace {

Qt::WindowFlags flagsOf(const forms::Form& form) {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (form.minButton()) flags |= Qt::WindowMinimizeButtonHint;
  if (form.border() == forms::WindowBorder::FixedDouble) flags |= Qt::Dialog;
  return flags;
}

QSize clientSize(const forms::Form& form) { return {pixels(form.width()), pixels(form.height())}; }

QComboBox* makeDriveList(forms::Control& control, platform::FileSystem& files, QWidget* parent) {
  auto* list = new DriveListWidget(parent);
  list->setFont(fontOf(control.font()));
  for (const std::string& drive : files.drives()) {
    list->addItem(QString::fromStdString(drive), QByteArray::fromStdString(drive));
  }
  // Each entry keeps its drive's bytes, whatever they are.
  QObject::connect(list, &QComboBox::activated, list, [&control, list](int index) {
    forms::pickDrive(control, list->itemData(index).toByteArray().toStdString());
  });
  return list;
}

// A screen reader on Linux reads a drive list by the drive it shows, and by the label that
// names it: that label needs not be shown.
void nameForReader(QWidget* widget, const QString& name) {
  widget->setAccessibleName(name);
  if (!qobject_cast<QComboBox*>(widget)) return;
  auto* label = new QLabel(name, widget->parentWidget());
  label->setBuddy(widget);
  label->hide();
}

// The control's font and colours.
void syncLook(const forms::Control& control, QWidget* widget) {
  // A new font lays a list out again: set it only when it changes.
  if (QFont font = fontOf(control.font()); widget->font() != font) widget->setFont(font);
  QPalette palette = widget->palette();
  for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window}) {
    palette.setColor(role, colourOf(control.backColor()));
  }
  for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText}) {
    palette.setColor(role, colourOf(control.foreColor()));
  }
  widget->setPalette(palette);
}

void syncDriveList(const forms::Control& control, QComboBox* list) {
  const QByteArray drive = QByteArray::fromStdString(control.drive());
  int index = list->findData(drive);
  if (index < 0) {
    list->addItem(QString::fromStdString(control.drive()), drive);
    index = list->count() - 1;
  }
  list->setCurrentIndex(index);
}

// What the control shows: its folder, drive, text, caption or value.
void syncContent(const forms::Control& control, QWidget* widget) {
  QString caption = QString::fromStdString(control.caption());
  if (auto* folders = qobject_cast<FolderListWidget*>(widget)) {
    folders->sync();
  } else if (auto* drives = qobject_cast<QComboBox*>(widget)) {
    syncDriveList(control, drives);
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    QString text = QString::fromStdString(control.text());
    if (edit->text() != text) edit->setText(text);
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    button->setText(caption);
  } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
    box->setText(caption);
    box->setChecked(control.value() == 1);
  } else if (auto* option = qobject_cast<QRadioButton*>(widget)) {
    option->setText(caption);
    option->setChecked(control.value() != 0);
  }
}

// The window manager picks the size it shows: the whole picture in more pixels is there for
// the larger ones. A picture cut to what a control shows gives its whole only.
QIcon iconOf(const forms::Picture& picture) {
  QIcon icon;
  for (const forms::Bitmap* bitmap : {&picture.bitmap, &*picture.whole}) {
    if (bitmap->argb.empty() || (bitmap == &picture.bitmap && picture.cut())) continue;
    const QImage image = imageOf(*bitmap);
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace

FormWindow::FormWindow(forms::Form& form, FreshPresses& presses)
    : QWidget(nullptr, flagsOf(form)),
      form_(form),
      client_(new Surface(form, nullptr, this)),
      presses_(presses) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  setAcceptDrops(static_cast<bool>(form.onDrop));
  keys_ = std::make_unique<WindowKeys>(form, client_, presses);
  client_->setKeyboardCursor(keys_->cursor());
  createWidgets();
  setTabOrder();
  restack();
  syncWindow();
}

QWidget* FormWindow::widgetOf(const forms::Control& control) const {
  auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second;
}

QWidget* FormWindow::surfaceOf(const forms::Control& control) const {
  if (QWidget* own = widgetOf(control)) return own;
  return control.container() ? widgetOf(*control.container()) : client_;
}

void FormWindow::createWidgets() {
  for (const auto& control : form_.controls()) {
    if (forms::isGraphical(control->kind())) {
      if (control->keyStop()) stops_[control.get()] = new FocusStop(*control, presses_, surfaceOf(*control));
      continue;
    }
    QWidget* parent = control->container() ? widgetOf(*control->container()) : client_;
    QWidget* widget = createWidget(*control, parent);
    if (!control->spokenName().empty()) nameForReader(widget, QString::fromStdString(control->spokenName()));
    widgets_[control.get()] = widget;
    syncControl(*control);
  }
}

QWidget* FormWindow::createWidget(forms::Control& control, QWidget* parent) {
  using enum forms::ControlKind;
  switch (control.kind()) {
    case PictureBox:
    case Frame:
      return new Surface(form_, &control, parent);
    case DriveList:
      return makeDriveList(control, form_.runtime().files(), parent);
    case FolderList:
      return new FolderListWidget(control, form_.runtime().files(), parent);
    case TextBox: {
      auto* edit = new QLineEdit(parent);
      connect(edit, &QLineEdit::textEdited, edit, [&control](const QString& text) {
        forms::editText(control, text.toStdString());
      });
      return edit;
    }
    case CommandButton: {
      auto* button = new QPushButton(parent);
      button->setAutoDefault(false);
      connect(button, &QPushButton::clicked, button,
              [&control] { fire(control.form().runtime(), control.onClick); });
      return button;
    }
    case CheckBox: {
      auto* box = new QCheckBox(parent);
      connect(box, &QCheckBox::clicked, box, [&control](bool checked) {
        control.setValue(checked ? 1 : 0);
        fire(control.form().runtime(), control.onClick);
      });
      return box;
    }
    case OptionButton: {
      auto* option = new QRadioButton(parent);
      option->setAutoExclusive(false);
      connect(option, &QRadioButton::clicked, option, [&control] {
        control.setValue(-1);
        fire(control.form().runtime(), control.onClick);
      });
      return option;
    }
    default:
      return nullptr;
  }
}

QWidget* FormWindow::focusTaker(const forms::Control& control) const {
  auto stop = stops_.find(&control);
  return stop == stops_.end() ? widgetOf(control) : stop->second;
}

void FormWindow::setTabOrder() {
  for (const auto& [control, widget] : widgets_) {
    if (!control->keyStop()) {
      widget->setFocusPolicy(Qt::NoFocus);
    } else if (widget->focusPolicy() == Qt::NoFocus) {
      // A picture box takes the focus by Tab and by a click, as the lists and buttons do.
      widget->setFocusPolicy(Qt::StrongFocus);
    }
  }
  const std::vector<forms::Control*> order = form_.tabOrder();
  for (std::size_t i = 1; i < order.size(); ++i) {
    QWidget::setTabOrder(focusTaker(*order[i - 1]), focusTaker(*order[i]));
  }
  // The window opens with the focus on the first control of the tab order that can take it.
  auto first = std::find_if(order.begin(), order.end(), [](auto* control) {
    return control->visible() && control->enabled() && !control->drawnDisabled();
  });
  if (first != order.end()) focusTaker(**first)->setFocus();
}

void FormWindow::syncWindow() {
  syncing_ = true;
  setWindowTitle(QString::fromStdString(form_.caption()));
  setFixedSize(clientSize(form_));
  client_->setGeometry(QRect(QPoint(0, 0), clientSize(form_)));
  move(shownPosition());
  if (form_.icon()) setWindowIcon(iconOf(*form_.icon()));
  if (form_.mousePointer() == forms::kHourglass) {
    setCursor(Qt::WaitCursor);
  } else {
    unsetCursor();
  }
  if (form_.modal()) setWindowModality(Qt::ApplicationModal);
  bool minimized = form_.windowState() == forms::kMinimized;
  if (form_.visible()) {
    if (minimized && !isMinimized()) showMinimized();
    else if (!minimized && (isMinimized() || !isVisible())) showNormal();
  }
  syncing_ = false;
}

QPoint FormWindow::shownPosition() {
  const QPoint wanted(form_.leftPixels(), form_.topPixels());
  if (!form_.visible()) return wanted;
  const QPoint placed = placedOnScreens(QRect(wanted, frameGeometry().size()), screenRects());
  // The window is where the window system put it: its Left and Top say so from now on.
  if (placed != wanted) form_.userMoved(placed.x(), placed.y());
  return placed;
}

void FormWindow::syncControl(forms::Control& control) {
  QWidget* widget = widgetOf(control);
  if (!widget) {
    surfaceOf(control)->update();
    announce(control);
    if (auto stop = stops_.find(&control); stop != stops_.end()) stop->second->sync();
    return;
  }
  syncing_ = true;
  widget->setGeometry(pixelRect(control));
  widget->setVisible(control.visible());
  widget->setEnabled(control.enabled());
  syncLook(control, widget);
  syncContent(control, widget);
  widget->update();
  syncing_ = false;
}

void FormWindow::announce(forms::Control& control) {
  if (!QAccessible::isActive()) return;
  QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(surfaceOf(control));
  if (auto* drawn = dynamic_cast<SurfaceAccessible*>(surface)) drawn->announce(control);
}

void FormWindow::restack() {
  std::vector<const forms::Control*> containers{nullptr};
  for (const auto& control : form_.controls()) {
    if (forms::isContainer(control->kind())) containers.push_back(control.get());
  }
  for (const forms::Control* container : containers) {
    for (forms::Control* control : form_.stacking(container)) {
      if (QWidget* widget = widgetOf(*control)) widget->raise();
    }
    (container ? widgetOf(*container) : client_)->update();
  }
}

void FormWindow::detach() {
  detached_ = true;
  for (Surface* surface : findChildren<Surface*>()) surface->detach();
  for (FolderListWidget* list : findChildren<FolderListWidget*>()) list->detach();
  for (const auto& [control, stop] : stops_) stop->detach();
  hide();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (!detached_) forms::closeWindow(form_);
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (detached_ || syncing_) return;
  if (event->type() == QEvent::WindowStateChange) {
    if (isMinimized() && !form_.minButton()) return bringBack();
    forms::changeWindowState(form_, isMinimized() ? forms::kMinimized : forms::kNormal);
  } else if (event->type() == QEvent::ActivationChange) {
    // Losing the focus ends a press held on the window, without a click.
    if (!isActiveWindow()) letGoOfPresses();
    if (!detached_) forms::changeActivation(form_, isActiveWindow());
  }
}

bool FormWindow::event(QEvent* event) {
  // A modal window opened with a button held takes the release: the press ends here.
  if (event->type() == QEvent::WindowBlocked && !detached_) letGoOfPresses();
  return QWidget::event(event);
}

void FormWindow::letGoOfPresses() {
  for (Surface* surface : findChildren<Surface*>()) surface->letGo();
}

void FormWindow::bringBack() {
  // Once the window system has finished minimising it: a state changed back from inside its
  // own change is lost.
  QTimer::singleShot(0, this, [this] {
    if (detached_ || !isMinimized()) return;
    showNormal();
    raise();
    activateWindow();
  });
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (!detached_ && !syncing_) form_.userMoved(x(), y());
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
  if (detached_) return QWidget::keyPressEvent(event);
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // Enter presses the command button that has the focus; no button is the default one.
  if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && enter) {
    if (presses_.fresh(*event)) button->click();
    return;
  }
  // The keys' gestures may close this window: nothing of it is used after them.
  const bool onPanel = !focusWidget() || qobject_cast<Surface*>(focusWidget());
  if (keys_->press(*event, onPanel)) return;
  if (event->key() == Qt::Key_Escape) return pressCancelButton();
  QWidget::keyPressEvent(event);
}

// An icon dragged out of the program's own windows and brought back is no drop: it came from
// another program only when it has no source here.
bool FormWindow::takesDrop(const QDropEvent& event) const {
  const QWidget* modal = QApplication::activeModalWidget();
  return !detached_ && !event.source() && event.mimeData()->hasUrls() && (!modal || modal == this);
}

void FormWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (takesDrop(*event)) event->acceptProposedAction();
}

// The first of the files dropped, by the bytes of its path, as the command line names it; any
// other address as it is written. It opens once the drop is over, so that the program that
// dropped it is not kept waiting by a message.
void FormWindow::dropEvent(QDropEvent* event) {
  if (!takesDrop(*event)) return;
  const QByteArray list = event->mimeData()->data(QStringLiteral("text/uri-list"));
  const std::string_view uri = 
      platform::firstUriOfList({list.constData(), static_cast<std::size_t>(list.size())});
  std::string path = platform::localPathOfUri(uri).value_or(std::string(uri));
  event->acceptProposedAction();
  QTimer::singleShot(0, this, [this, path = std::move(path)] {
    if (detached_) return;
    // Its own copy: the handler may close the window that holds it.
    forms::dropPath(form_, path);
  });
}

void FormWindow::pressCancelButton() {
  for (const auto& control : form_.controls()) {
    if (control->cancelButton() && control->visible() && control->enabled()) {
      fire(form_.runtime(), control->onClick);
      return;
    }
  }
}

}  // namespace qt
