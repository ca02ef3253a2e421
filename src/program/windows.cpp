#include "program/windows.h"

#include <utility>

namespace varnelo {

namespace {

template <std::size_t... k>
std::array<std::reference_wrapper<forms::Control>, sizeof...(k)> controlArray(
    forms::Form& form, std::string_view name, std::index_sequence<k...>) {
  return {std::ref(form.control(name, static_cast<int>(k)))...};
}

PictureButton pictureButton(forms::Form& form, std::string_view name, std::string_view upLook,
                            std::string_view downLook, std::string_view offLook = {}) {
  return {form.control(name), form.control(upLook), form.control(downLook),
          offLook.empty() ? nullptr : &form.control(offLook)};
}

}  // namespace

MainWindow::MainWindow(forms::Form& form)
    : form(form),
      Picture1(form.control("Picture1")),
      Picture2(form.control("Picture2")),
      Drive1(form.control("Drive1")),
      Dir1(form.control("Dir1")),
      Image2(form.control("Image2")),
      Label1(form.control("Label1")),
      Image1(controlArray(form, "Image1", std::make_index_sequence<kSlotCount>())),
      cmdSend(form.control("cmdSend")),
      Shape1(form.control("Shape1")),
      cmdExitImg(pictureButton(form, "cmdExitImg", "cmdExitImgUp", "cmdExitImgDwn")),
      setImg(pictureButton(form, "setImg", "setImgUp", "setImgDwn")),
      cmdHelpImg(pictureButton(form, "cmdHelpImg", "cmdHelpImgUp", "cmdHelpImgDwn")),
      cmdAboutImg(pictureButton(form, "cmdAboutImg", "cmdAboutImgUp", "cmdAboutImgDwn")),
      ScanBImg(pictureButton(form, "ScanBImg", "ScanBImgUp", "ScanBImgDn")),
      ScanFImg(pictureButton(form, "ScanFImg", "ScanFImgUp", "ScanFImgDn")),
      cmdClipImg(pictureButton(form, "cmdClipImg", "cmdClipImgUp", "cmdClipImgDwn",
                               "cmdClipImgOff")),
      cmdResetImg(pictureButton(form, "cmdResetImg", "cmdResetImgUp", "cmdResetImgDwn",
                                "cmdResetImgOff")),
      cmdIconicImg(pictureButton(form, "cmdIconicImg", "cmdIconicImgUp", "cmdIconicImgDwn",
                                 "cmdIconicImgOff")),
      cmdZoomImg(pictureButton(form, "cmdZoomImg", "cmdZoomImgUp", "cmdZoomImgDwn",
                               "cmdZoomImgOff")) {}

std::array<PictureButton*, 10> MainWindow::pictureButtons() {
  return {&cmdExitImg, &setImg,      &cmdHelpImg,   &cmdAboutImg, &ScanBImg,
          &ScanFImg,   &cmdClipImg, &cmdResetImg, &cmdIconicImg, &cmdZoomImg};
}

ZoomWindow::ZoomWindow(forms::Form& form)
    : form(form),
      ZmImage1(form.control("ZmImage1")),
      clipBitMap1(form.control("clipBitMap1")) {}

SettingsWindow::SettingsWindow(forms::Form& form)
    : form(form),
      Label1(form.control("Label1")),
      Text1(form.control("Text1")),
      Frame1(form.control("Frame1")),
      Option1(form.control("Option1")),
      Option2(form.control("Option2")),
      Option3(form.control("Option3")),
      Check2(form.control("Check2")),
      Check1(form.control("Check1")),
      cmdSetOk(form.control("cmdSetOk")),
      cmdCan(form.control("cmdCan")) {}

}  // namespace varnelo
