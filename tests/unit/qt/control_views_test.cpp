// The view of a control by its kind: its events are the control's own, and it is refused on a
// control of another kind.
#include "forms/control_views.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "forms/form.h"
#include "made_up_system.h"

namespace {

// The order of the members matters: form is built on runtime, which is built on files and
// pictures, and control refers into form.
struct ControlViews : ::testing::Test {
  made_up::MadeUpFiles files;
  qt::QtPictures pictures{varnelo::kLargestZoomImage};
  forms::Runtime runtime{files, pictures};
  forms::Form form{runtime, forms::FormSpec{.name = "Test"}};
  forms::Control& control = form.add({.name = "Image1", .part = forms::ImagePart{}});
  std::string ran;
};

TEST_F(ControlViews, EachEventSetOnTheViewIsTheControlsOwn) {
  // Handlers are set through the view but called through the control, so ran fills only if both
  // reach the same events.
  const forms::Image image(control);
  image.onClick = [this] { ran += "click "; };
  image.onDblClick = [this] { ran += "dblclick "; };
  image.onMouseDown = [this](const forms::MouseEvent&) { ran += "down "; };
  image.onMouseMove = [this](const forms::MouseEvent&) { ran += "move "; };
  image.onMouseUp = [this](const forms::MouseEvent&) { ran += "up "; };
  image.onDragOut = [this] {
    ran += "drag";
    // An empty result, as only the call itself is tested.
    return std::optional<forms::DraggedFile>();
  };

  control.onClick();
  control.onDblClick();
  control.onMouseDown({});
  control.onMouseMove({});
  control.onMouseUp({});
  control.onDragOut();
  EXPECT_EQ(ran, "click dblclick down move up drag");
}

TEST_F(ControlViews, AViewOfAnotherKindIsRefused) {
  // The control was added with an ImagePart, so views of other kinds throw when constructed. The
  // braces matter: with parentheses the statement would declare a new variable named control.
  EXPECT_THROW(forms::Label{control}, std::logic_error);
  EXPECT_THROW(forms::PictureBox{control}, std::logic_error);
  EXPECT_NO_THROW(forms::Image{control});
}

}  // namespace
