#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control.h"
#include "forms/layout.h"

namespace forms {

class Runtime;

// A top-level window: its properties, its controls in layout order and its stacking order.
class Form final {
 public:
  Form(Runtime& runtime, const FormSpec& spec);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Runtime& runtime() const { return runtime_; }
  const std::string& name() const { return name_; }

  // Adds the control of one layout row, in front of those added before it; its container
  // must have been added already.
  Control& add(const ControlSpec& spec);
  // The control NAME (element INDEX of a control array); throws std::out_of_range when none.
  Control& control(std::string_view name, int index = -1) const;
  Control* find(std::string_view name, int index = -1) const;
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

  // The controls that Tab walks, in its order: those with a tab index by it, then the other key
  // stops in the order of the rows.
  std::vector<Control*> tabOrder() const;
  // Controls of one container (nullptr: the window), back to front, graphical layer first.
  std::vector<Control*> stacking(const Control* container) const;
  // Position within its own layer and container: 0 for the front.
  int zorderOf(const Control& control) const;
  void moveInStack(Control& control, int position);

  const std::string& caption() const { return caption_; }
  const std::string& tag() const { return tag_; }
  void setCaption(std::string caption);
  void setTag(std::string tag) { tag_ = std::move(tag); }

  // Left and top are those of the frame's top-left corner, fitted to whole pixels; width and
  // height are the client area's.
  int left() const { return leftPixels_ * kTwipsPerPixel; }
  int top() const { return topPixels_ * kTwipsPerPixel; }
  int width() const { return width_; }
  int height() const { return height_; }
  void setLeft(int twips);
  void setTop(int twips);
  void setWidth(int twips);
  void setHeight(int twips);
  int leftPixels() const { return leftPixels_; }
  int topPixels() const { return topPixels_; }

  int windowState() const { return windowState_; }
  void setWindowState(int state);
  int mousePointer() const { return mousePointer_; }
  // Reports to onPointerChanged when the style changes.
  void setMousePointer(int style);
  const PicturePtr& icon() const { return icon_; }
  void setIcon(PicturePtr icon);

  WindowBorder border() const { return border_; }
  bool minButton() const { return minButton_; }
  Colour backColor() const { return back_; }

  bool visible() const { return visible_; }
  bool modal() const { return modal_; }
  bool active() const { return active_; }
  void show();
  // Shows the window modally and returns when it has closed.
  void showModal();
  // Gives the window the keyboard focus.
  void setFocus();

  // Reports from the view: what the user did to the window itself.
  void userMoved(int leftPixels, int topPixels);
  void userChangedState(int state);
  void userActivated(bool active);

  std::function<void()> onLoad;
  std::function<void()> onResize;
  std::function<void(bool& cancel)> onUnload;
  std::function<void()> onActivate;
  // Beside the events: a file or folder that another program dropped on the window, by its path.
  std::function<void(const std::string& path)> onDrop;
  // Beside the events: the start of a name that a person typed to find an entry of the window's
  // slot grid; the slot that shows it now, or nothing when none is found.
  std::function<std::optional<int>(const std::string& start)> onFind;

  void changed();
  void changed(Control& control);

 private:
  Runtime& runtime_;
  std::string name_;
  std::string caption_, tag_;
  int leftPixels_, topPixels_;
  int width_, height_;
  int windowState_ = kNormal;
  int mousePointer_ = kDefaultPointer;
  PicturePtr icon_;
  WindowBorder border_;
  bool minButton_;
  Colour back_;
  bool visible_ = false;
  bool modal_ = false;
  bool active_ = false;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Control*> stack_;  // back to front
};

}  // namespace forms
