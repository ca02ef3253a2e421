#pragma once

#include <functional>
#include <optional>
#include <string>

#include "forms/control.h"

namespace forms {

// The views of a control by its kind: each kind's class offers only the properties and events
// that kind has, so that a property of another kind does not compile. A view is a handle to
// the runtime's control: a copy is the same control, and a const view still changes it.

// What every kind has.
class ControlView {
 public:
  const std::string& name() const { return control_->name(); }
  int index() const { return control_->index(); }
  bool visible() const { return control_->visible(); }
  void setVisible(bool on) const { control_->setVisible(on); }
  const std::string& tag() const { return control_->tag(); }
  void setTag(std::string tag) const { control_->setTag(std::move(tag)); }
  // Moves the control to the front (0) or the back (1) of its layer in its container.
  void zorder(int position) const { control_->zorder(position); }
  // Draws the control at once, before the handler goes on.
  void refresh() const { control_->refresh(); }

 protected:
  // Throws std::logic_error when the control is not of the view's kind.
  ControlView(Control& control, ControlKind kind);
  Control& store() const { return *control_; }

 private:
  Control* control_;
};

// The layers that kinds share, each on the layers below it.

template <class Base>
class WithBox : public Base {  // every kind but the line
 public:
  int left() const { return this->store().left(); }
  int top() const { return this->store().top(); }
  int width() const { return this->store().width(); }
  int height() const { return this->store().height(); }
  void setLeft(int twips) const { this->store().setLeft(twips); }
  void setTop(int twips) const { this->store().setTop(twips); }
  void setWidth(int twips) const { this->store().setWidth(twips); }
  void setHeight(int twips) const { this->store().setHeight(twips); }

 protected:
  using Base::Base;
};

template <class Base>
class WithEnabled : public Base {
 public:
  bool enabled() const { return this->store().enabled(); }
  void setEnabled(bool on) const { this->store().setEnabled(on); }

 protected:
  using Base::Base;
};

template <class Base>
class WithCaption : public Base {
 public:
  const std::string& caption() const { return this->store().caption(); }
  void setCaption(std::string caption) const { this->store().setCaption(std::move(caption)); }

 protected:
  using Base::Base;
};

template <class Base>
class WithFont : public Base {
 public:
  const Font& font() const { return this->store().font(); }
  void setFontName(std::string name) const { this->store().setFontName(std::move(name)); }

 protected:
  using Base::Base;
};

template <class Base>
class WithPicture : public Base {  // images and picture boxes
 public:
  const PicturePtr& picture() const { return this->store().picture(); }
  void setPicture(PicturePtr picture) const { this->store().setPicture(std::move(picture)); }
  const PicturePtr& dragIcon() const { return this->store().dragIcon(); }
  void setDragIcon(PicturePtr picture) const { this->store().setDragIcon(std::move(picture)); }
  int borderStyle() const { return this->store().borderStyle(); }  // 0 none, 1 single line
  void setBorderStyle(int style) const { this->store().setBorderStyle(style); }

 protected:
  using Base::Base;
};

// Check box: 0 cleared, 1 ticked. Option button: 0 or -1 (True); setting one clears the others
// of its container.
template <class Base>
class WithValue : public Base {
 public:
  int value() const { return this->store().value(); }
  void setValue(int value) const { this->store().setValue(value); }

 protected:
  using Base::Base;
};

// The event layers hold the control's handlers: `view.onClick = ...` sets the control's own.

template <class Base>
class WithClick : public Base {
 public:
  std::function<void()>& onClick;

 protected:
  WithClick(Control& control, ControlKind kind) : Base(control, kind), onClick(control.onClick) {}
};

template <class Base>
class WithDblClick : public Base {
 public:
  std::function<void()>& onDblClick;

 protected:
  WithDblClick(Control& control, ControlKind kind)
      : Base(control, kind), onDblClick(control.onDblClick) {}
};

template <class Base>
class WithChange : public Base {
 public:
  std::function<void()>& onChange;

 protected:
  WithChange(Control& control, ControlKind kind)
      : Base(control, kind), onChange(control.onChange) {}
};

template <class Base>
class WithMouse : public Base {
 public:
  std::function<void(const MouseEvent&)>& onMouseDown;
  std::function<void(const MouseEvent&)>& onMouseMove;
  std::function<void(const MouseEvent&)>& onMouseUp;

 protected:
  WithMouse(Control& control, ControlKind kind)
      : Base(control, kind),
        onMouseDown(control.onMouseDown),
        onMouseMove(control.onMouseMove),
        onMouseUp(control.onMouseUp) {}
};

namespace layers {
template <class Base, template <class> class... Layers>
struct Stacked {
  using type = Base;
};
template <class Base, template <class> class First, template <class> class... Rest>
struct Stacked<Base, First, Rest...> {
  using type = typename Stacked<First<Base>, Rest...>::type;
};
}  // namespace layers

// The head with LAYERS on it, the first lowest. A kind's class constructs it through the
// name of its top layer.
template <template <class> class... Layers>
using ViewOf = typename layers::Stacked<ControlView, Layers...>::type;

// The kinds.

class Image final
    : public ViewOf<WithBox, WithEnabled, WithPicture, WithClick, WithDblClick, WithMouse> {
 public:
  explicit Image(Control& control)
      : WithMouse(control, ControlKind::Image), onDragOut(control.onDragOut) {}

  // What the image gives when the pointer leaves its window with the left button held after a
  // press on it; nothing when it has nothing to give.
  std::function<std::optional<DraggedFile>()>& onDragOut;
};

class PictureBox final
    : public ViewOf<WithBox, WithEnabled, WithPicture, WithClick, WithDblClick> {
 public:
  explicit PictureBox(Control& control) : WithDblClick(control, ControlKind::PictureBox) {}

  // What the picture box shows: its drawing area (inside a single-line border, when it has
  // one) filled with its background, its picture drawn at the top left.
  Bitmap shownImage() const;
};

class Label final
    : public ViewOf<WithBox, WithEnabled, WithCaption, WithFont, WithClick, WithDblClick> {
 public:
  explicit Label(Control& control) : WithDblClick(control, ControlKind::Label) {}
};

class DriveList final : public ViewOf<WithBox, WithEnabled, WithFont, WithChange> {
 public:
  explicit DriveList(Control& control) : WithChange(control, ControlKind::DriveList) {}

  // The drive, named by its root folder.
  const std::string& drive() const { return store().drive(); }
  // Selects the drive that holds PATH and raises the change event when the drive differs.
  void setDrive(const std::string& path) const { store().setDrive(path); }
};

class FolderList final : public ViewOf<WithBox, WithEnabled, WithFont, WithChange> {
 public:
  explicit FolderList(Control& control) : WithChange(control, ControlKind::FolderList) {}

  // The open folder.
  const std::string& path() const { return store().path(); }
  // Opens the folder and raises the change event when the folder differs; a folder that cannot
  // be opened throws forms::Error and changes nothing.
  void setPath(const std::string& path) const { store().setPath(path); }
  // Opens the folder the drive last had open (the drive's root at first); throws forms::Error
  // when the drive cannot be read.
  void setPathToDrive(const std::string& drive) const { store().setPathToDrive(drive); }
};

class TextBox final : public ViewOf<WithBox, WithEnabled, WithFont, WithChange> {
 public:
  explicit TextBox(Control& control) : WithChange(control, ControlKind::TextBox) {}

  const std::string& text() const { return store().text(); }
  // Also raises the change event when the text differs.
  void setText(std::string text) const { store().setText(std::move(text)); }
};

class CommandButton final
    : public ViewOf<WithBox, WithEnabled, WithCaption, WithFont, WithClick> {
 public:
  explicit CommandButton(Control& control) : WithClick(control, ControlKind::CommandButton) {}
};

class CheckBox final
    : public ViewOf<WithBox, WithEnabled, WithCaption, WithFont, WithValue, WithClick> {
 public:
  explicit CheckBox(Control& control) : WithClick(control, ControlKind::CheckBox) {}
};

class OptionButton final
    : public ViewOf<WithBox, WithEnabled, WithCaption, WithFont, WithValue, WithClick> {
 public:
  explicit OptionButton(Control& control) : WithClick(control, ControlKind::OptionButton) {}
};

class Frame final : public ViewOf<WithBox, WithEnabled, WithCaption, WithFont> {
 public:
  explicit Frame(Control& control) : WithFont(control, ControlKind::Frame) {}
};

class Shape final : public ViewOf<WithBox> {
 public:
  explicit Shape(Control& control) : WithBox(control, ControlKind::Shape) {}

  Colour borderColor() const { return store().borderColor(); }
  Colour fillColor() const { return store().fillColor(); }
  void setFillColor(Colour colour) const { store().setFillColor(colour); }
};

class Line final : public ViewOf<> {
 public:
  explicit Line(Control& control) : ControlView(control, ControlKind::Line) {}

  int x1() const { return store().x1(); }
  int y1() const { return store().y1(); }
  int x2() const { return store().x2(); }
  int y2() const { return store().y2(); }
  Colour borderColor() const { return store().borderColor(); }
  int lineWidth() const { return store().lineWidth(); }  // pixels
};

}  // namespace forms
