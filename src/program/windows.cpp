/*
 * Fills the window handles by looking controls up by name on a form. The constructors here add
 * nothing, so the form must already hold the controls when a handle is built on it. Two helpers
 * cover the groups: one collects an indexed control array, the other gathers a picture button with
 * its hidden looks. The names are plain strings that the compiler cannot check, so renaming a
 * control means changing it here too.
 */
#include "program/windows.h"

#include <string>
#include <utility>

namespace varnelo {

namespace {

// Expands the index pack into one lookup per element, because a reference wrapper has no empty
// state and the array cannot be made first and filled later. With kSlotCount at 12 the indices run
// from 0 to 11, and element k is the control with index k.
template <std::size_t... k>
std::array<std::reference_wrapper<forms::Control>, sizeof...(k)> controlArray(
    forms::Form& form, std::string_view name, std::index_sequence<k...>) {
  return {std::ref(form.control(name, static_cast<int>(k)))...};
}

// The hidden looks of a picture button are named after it: Up, Dwn (Dn for the paging
// buttons) and, for a button that follows the lamp, Off.
enum class Looks { Plain, Paging, FollowingTheLamp };

// For example, ScanFImg as Paging finds ScanFImgUp and ScanFImgDn, while cmdClipImg as
// FollowingTheLamp finds cmdClipImgUp, cmdClipImgDwn and cmdClipImgOff. For the other two kinds
// off is null, so test it before use.
PictureButton pictureButton(forms::Form& form, const std::string& name, Looks looks) {
  const std::string down = looks == Looks::Paging ? "Dn" : "Dwn";
  return {form.control(name), form.control(name + "Up"), form.control(name + down),
          looks == Looks::FollowingTheLamp ? &form.control(name + "Off") : nullptr};
}

}  // namespace

// The Looks value given for a button must match the names of its hidden images: ScanBImg passed as
// Plain would be looked up with Dwn instead of Dn.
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
      cmdExitImg(pictureButton(form, "cmdExitImg", Looks::Plain)),
      setImg(pictureButton(form, "setImg", Looks::Plain)),
      cmdHelpImg(pictureButton(form, "cmdHelpImg", Looks::Plain)),
      cmdAboutImg(pictureButton(form, "cmdAboutImg", Looks::Plain)),
      ScanBImg(pictureButton(form, "ScanBImg", Looks::Paging)),
      ScanFImg(pictureButton(form, "ScanFImg", Looks::Paging)),
      cmdClipImg(pictureButton(form, "cmdClipImg", Looks::FollowingTheLamp)),
      cmdResetImg(pictureButton(form, "cmdResetImg", Looks::FollowingTheLamp)),
      cmdIconicImg(pictureButton(form, "cmdIconicImg", Looks::FollowingTheLamp)),
      cmdZoomImg(pictureButton(form, "cmdZoomImg", Looks::FollowingTheLamp)) {}

// The pointers lead into this handle, so they are good only while it exists; do not keep them past
// a drop() or a new bind() of the window's handle.
std::array<PictureButton*, 10> MainWindow::pictureButtons() {
  return {&cmdExitImg, &setImg,      &cmdHelpImg,   &cmdAboutImg, &ScanBImg,
          &ScanFImg,   &cmdClipImg, &cmdResetImg, &cmdIconicImg, &cmdZoomImg};
}

ZoomWindow::ZoomWindow(forms::Form& form)
    : form(form),
      ZmImage1(form.control("ZmImage1")),
      clipBitMap1(form.control("clipBitMap1")) {}

// The option buttons are found by name alone, although they sit inside Frame1, so a control's name
// has to be unique in the whole window and not just in its frame.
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
