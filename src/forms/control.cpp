/*
 * Holds the state of one control on a form, whatever its kind. The constructor fills it from the
 * spec's part; setters then store a value and, apart from those for the tag and the drag icon,
 * report it to the form. The text, drive and folder setters also run onChange, but only after
 * storing a value that differs, so a handler reads the new state and setting the same value again
 * goes no further. Files, drives, bundled pictures and the view are reached through the form's
 * runtime.
 */
#include "forms/control.h"

#include <variant>

#include "forms/error.h"
#include "forms/form.h"
#include "forms/runtime.h"
#include "platform/system/filesystem.h"

namespace forms {

namespace {

PicturePtr bundled(Runtime& runtime, std::string_view name) {
  return name.empty() ? nullptr : runtime.bundledPicture(name);
}

// The folder a folder list opens on at first: the current folder, else the root.
std::string startFolder(platform::FileSystem& files) {
  const platform::Result<std::string> current = files.currentFolder();
  return current ? files.openableFolder(*current).value_or("/") : "/";
}

}  // namespace

// Copies what the part's type has: each test is made at compile time, and a member the type lacks
// leaves its field as it was. One member stands for its group: a type with x1 must have y1, x2, y2
// and lineWidth as well, or this does not compile.
template <class Part>
void Control::take(const Part& part) {
  if constexpr (requires { part.box; }) {
    left_ = part.box.left;
    top_ = part.box.top;
    width_ = part.box.width;
    height_ = part.box.height;
  }
  if constexpr (requires { part.x1; }) {
    x1_ = part.x1;
    y1_ = part.y1;
    x2_ = part.x2;
    y2_ = part.y2;
    lineWidth_ = part.lineWidth;
  }
  if constexpr (requires { part.enabled; }) enabled_ = part.enabled;
  if constexpr (requires { part.caption; }) caption_ = part.caption;
  if constexpr (requires { part.back; }) back_ = part.back;
  if constexpr (requires { part.border; }) border_ = part.border;
  if constexpr (requires { part.fill; }) {
    fill_ = part.fill;
    solidFill_ = part.solidFill;
    shape_ = part.shape;
    indicatorOn_ = part.indicatorOn;
  }
  if constexpr (requires { part.font; }) {
    font_ = {std::string(part.font.name), part.font.points, part.font.bold};
  }
  if constexpr (requires { part.picture; }) {
    picture_ = bundled(form_.runtime(), part.picture);
    dragIcon_ = bundled(form_.runtime(), part.dragIcon);
    borderStyle_ = part.borderStyle;
  }
  if constexpr (requires { part.stretch; }) {
    stretch_ = part.stretch;
    gridColumns_ = part.gridColumns;
    keyStop_ = part.keyStop;
    disabledLook_ = part.disabledLook;
  }
  if constexpr (requires { part.value; }) value_ = part.value;
  if constexpr (requires { part.tabIndex; }) tabIndex_ = part.tabIndex;
  if constexpr (requires { part.cancel; }) cancel_ = part.cancel;
  if constexpr (requires { part.statusBar; }) statusBar_ = part.statusBar;
}

Control::Control(Form& form, const ControlSpec& spec, Control* container)
    : form_(form),
      kind_(std::visit([](const auto& part) { return part.kKind; }, spec.part.value)),
      name_(spec.name),
      index_(spec.index),
      container_(container),
      visible_(spec.visible),
      tag_(spec.tag),
      spokenName_(spec.spokenName),
      key_(spec.key),
      toolTip_(spec.toolTip) {
  // form_ is set by now, as the list above runs first; take needs it to reach the bundled
  // pictures.
  std::visit([this](const auto& part) { take(part); }, spec.part.value);
  if (kind_ == ControlKind::FolderList) {
    auto& files = form.runtime().files();
    path_ = startFolder(files);
    files.rememberFolderOfDrive(path_);
  }
  if (kind_ == ControlKind::DriveList) {
    auto& files = form.runtime().files();
    drive_ = files.driveOf(files.currentFolder().value_or("/"));
  }
}

// An index below 0 adds nothing to the name: Label1 stays Label1, while Image1 with index 3 gives
// Image1(3).
std::string Control::displayName() const {
  return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::changed() { form_.changed(*this); }

bool Control::keyStop() const {
  if (!isGraphical(kind_)) return tabIndex_ >= 0 && kind_ != ControlKind::Frame;
  return keyStop_ || tabIndex_ >= 0;
}

// True only while this control shows the same picture as the control that disabledLook_ names;
// with no picture of its own it is false, even if the other has none either.
bool Control::drawnDisabled() const {
  if (disabledLook_.empty() || !picture_) return false;
  const Control* look = form_.find(disabledLook_);
  return look && look->picture() == picture_;
}

void Control::setLeft(int twips) {
  left_ = twips;
  changed();
}
void Control::setTop(int twips) {
  top_ = twips;
  changed();
}
void Control::setWidth(int twips) {
  width_ = twips;
  changed();
}
void Control::setHeight(int twips) {
  height_ = twips;
  changed();
}
void Control::setVisible(bool on) {
  visible_ = on;
  changed();
}
void Control::setEnabled(bool on) {
  enabled_ = on;
  changed();
}
void Control::setCaption(std::string caption) {
  caption_ = std::move(caption);
  changed();
}
void Control::setTag(std::string tag) { tag_ = std::move(tag); }

void Control::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  changed();
  if (onChange) onChange();
}

void Control::setFillColor(Colour colour) {
  fill_ = colour;
  changed();
}
void Control::setFontName(std::string name) {
  font_.name = std::move(name);
  changed();
}
void Control::setPicture(PicturePtr picture) {
  picture_ = std::move(picture);
  changed();
}
void Control::setDragIcon(PicturePtr picture) { dragIcon_ = std::move(picture); }
void Control::setBorderStyle(int style) {
  borderStyle_ = style;
  changed();
}

// Choosing an option button clears the others in the same container, which leaves it the only one
// on there. Its nonzero value is stored as -1, so 1 becomes -1; setting 0 clears this button and
// leaves the others alone. Other kinds keep the value as given.
void Control::setValue(int value) {
  if (kind_ == ControlKind::OptionButton && value != 0) {
    for (const auto& other : form_.controls()) {
      if (other.get() != this && other->kind_ == ControlKind::OptionButton &&
          other->container_ == container_ && other->value_ != 0) {
        other->value_ = 0;
        other->changed();
      }
    }
    value = -1;
  }
  value_ = value;
  changed();
}

void Control::setDrive(const std::string& path) {
  std::string drive = form_.runtime().files().driveOf(path);
  // Compares drives, not paths: another folder on the drive already shown runs no handler.
  if (drive == drive_) return;
  drive_ = drive;
  changed();
  if (onChange) onChange();
}

void Control::setPath(const std::string& path) {
  const platform::Result<std::string> folder = form_.runtime().files().openableFolder(path);
  if (!folder) throw Error("Path not found: " + path);
  openFolder(*folder);
}

void Control::setPathToDrive(const std::string& drive) {
  auto& files = form_.runtime().files();
  if (!files.driveReady(drive)) throw Error("Device unavailable: " + drive);
  // The folder remembered for the drive comes first; the drive itself is tried when that one does
  // not open. If both fail, the error leaves path_ as it was.
  platform::Result<std::string> folder = files.openableFolder(files.currentFolderOfDrive(drive));
  if (!folder) folder = files.openableFolder(drive);
  if (!folder) throw Error("Device unavailable: " + drive);
  openFolder(*folder);
}

void Control::openFolder(const std::string& folder) {
  // Comes before the test below, so that opening the folder already shown still makes it the one
  // remembered for its drive.
  form_.runtime().files().rememberFolderOfDrive(folder);
  if (folder == path_) return;
  path_ = folder;
  changed();
  if (onChange) onChange();
}

void Control::zorder(int position) { form_.moveInStack(*this, position); }

void Control::refresh() {
  if (auto* view = form_.runtime().view()) view->repaint(*this);
}

}  // namespace forms
