#pragma once

#include <functional>
#include <optional>
#include <string>

#include "forms/layout.h"
#include "forms/types.h"

namespace forms {

class Form;

// One control of a window, as the runtime stores it: every kind shares this class, which the
// view and the scripted runner read by property; the program reaches a control through the
// view of its kind (forms/control_views.h). Every change is reported to the window's view.
class Control final {
 public:
  Control(Form& form, const ControlSpec& spec, Control* container);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  int index() const { return index_; }
  std::string displayName() const;  // "Image1(3)" or "Label1"
  Control* container() const { return container_; }
  Form& form() const { return form_; }

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void setLeft(int twips);
  void setTop(int twips);
  void setWidth(int twips);
  void setHeight(int twips);

  int x1() const { return x1_; }
  int y1() const { return y1_; }
  int x2() const { return x2_; }
  int y2() const { return y2_; }
  int lineWidth() const { return lineWidth_; }

  bool visible() const { return visible_; }
  bool enabled() const { return enabled_; }
  void setVisible(bool on);
  void setEnabled(bool on);

  const std::string& caption() const { return caption_; }
  const std::string& tag() const { return tag_; }
  const std::string& text() const { return text_; }
  void setCaption(std::string caption);
  void setTag(std::string tag);
  // Also raises the change event when the text differs.
  void setText(std::string text);

  Colour backColor() const { return back_; }
  Colour foreColor() const { return fore_; }
  Colour borderColor() const { return border_; }
  Colour fillColor() const { return fill_; }
  bool solidFill() const { return solidFill_; }
  ShapeKind shape() const { return shape_; }
  void setFillColor(Colour colour);

  const Font& font() const { return font_; }
  void setFontName(std::string name);

  const PicturePtr& picture() const { return picture_; }
  const PicturePtr& dragIcon() const { return dragIcon_; }
  void setPicture(PicturePtr picture);
  void setDragIcon(PicturePtr picture);

  int borderStyle() const { return borderStyle_; }
  void setBorderStyle(int style);
  bool stretch() const { return stretch_; }

  // Check box: 0 cleared, 1 ticked. Option button: 0 or -1 (True). Setting an option button
  // clears the others of its container.
  int value() const { return value_; }
  void setValue(int value);

  int tabIndex() const { return tabIndex_; }
  bool cancelButton() const { return cancel_; }
  const std::string& spokenName() const { return spokenName_; }
  const KeyGesture& key() const { return key_; }
  int gridColumns() const { return gridColumns_; }
  // True when Tab reaches the control, shown and enabled or not (a graphical control only by
  // its row's word; a windowed one by its tab index).
  bool keyStop() const;
  // True while the control shows the look that draws it disabled.
  bool drawnDisabled() const;
  const std::string& toolTip() const { return toolTip_; }
  bool statusBar() const { return statusBar_; }
  bool indicator() const { return indicatorOn_.has_value(); }
  // True while an indicator shows its fill colour of on.
  bool indicatorOn() const { return indicatorOn_ == fill_; }

  // Drive list: the drive is named by its root folder. Setting it to any path selects the
  // drive that holds the path and raises the change event when the drive differs.
  const std::string& drive() const { return drive_; }
  void setDrive(const std::string& path);

  // Folder list: the open folder. Setting it opens the folder and raises the change event when
  // the folder differs; a folder that cannot be opened throws forms::Error and changes nothing.
  const std::string& path() const { return path_; }
  void setPath(const std::string& path);
  // Opens the folder the drive last had open (the drive's root at first); throws forms::Error
  // when the drive cannot be read.
  void setPathToDrive(const std::string& drive);

  // Moves the control to the front (0) or the back (1) of its layer in its container.
  void zorder(int position);

  // Draws the control at once, before the handler goes on.
  void refresh();

  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void()> onChange;
  std::function<void(const MouseEvent&)> onMouseDown;
  std::function<void(const MouseEvent&)> onMouseMove;
  std::function<void(const MouseEvent&)> onMouseUp;
  // Beside the events: what the control gives when the pointer leaves its window with the left
  // button held after a press on it; nothing when it has nothing to give.
  std::function<std::optional<DraggedFile>()> onDragOut;

 private:
  void changed();
  void openFolder(const std::string& folder);
  // Takes the properties of the row's part; those it does not give keep the defaults below.
  template <class Part>
  void take(const Part& part);

  Form& form_;
  ControlKind kind_;
  std::string name_;
  int index_;
  Control* container_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
  int lineWidth_ = 1;
  bool visible_, enabled_ = true;
  std::string caption_, tag_, text_;
  Colour back_ = kLightGrey, fore_ = kBlack, border_ = kBlack, fill_ = kBlack;
  bool solidFill_ = false;
  ShapeKind shape_ = ShapeKind::Rectangle;
  Font font_;
  PicturePtr picture_, dragIcon_;
  int borderStyle_ = 0;
  bool stretch_ = false;
  int value_ = 0;
  int tabIndex_ = -1;
  bool cancel_ = false;
  std::string spokenName_;
  KeyGesture key_;
  int gridColumns_ = 0;
  bool keyStop_ = false;
  std::string disabledLook_, toolTip_;
  bool statusBar_ = false;
  std::optional<Colour> indicatorOn_;
  std::string drive_, path_;
};

}  // namespace forms
