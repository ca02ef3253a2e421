// What a picture box puts on the clipboard: its drawing area inside the border, filled with
// its background, the picture at the top left blended by its alpha.
#include "forms/picture_box_image.h"

#include <gtest/gtest.h>

#include "forms/form.h"
#include "made_up_system.h"

namespace {

TEST(PictureBoxImage, IsTheDrawingAreaWithThePictureOnTheBackground) {
  made_up::MadeUpFiles files;
  qt::QtPictures pictures{varnelo::kLargestZoomImage};
  forms::Runtime runtime(files, pictures);
  forms::Form form(runtime, forms::FormSpec{.name = "Test"});
  forms::Control& box = form.add(
      {.name = "box", .part = forms::PictureBoxPart{.box = {0, 0, 510, 510}, .back = 0x00336699,
                                                    .borderStyle = 1}});

  forms::Bitmap picture{.width = 2, .height = 1, .argb = {0xFFFF0000, 0x00FFFFFF}};
  box.setPicture(std::make_shared<const forms::Picture>(forms::Picture{picture, "test"}));
  forms::Bitmap image = forms::pictureBoxImage(box);

  ASSERT_EQ(image.width, 32);
  ASSERT_EQ(image.height, 32);
  EXPECT_EQ(image.argb[0], 0xFFFF0000u) << "an opaque pixel of the picture";
  EXPECT_EQ(image.argb[1], 0xFF996633u) << "a transparent pixel shows the background";
  EXPECT_EQ(image.argb[32], 0xFF996633u) << "below the picture, the background";
}

}  // namespace
