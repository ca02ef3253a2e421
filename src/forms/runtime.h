#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/font_faces.h"
#include "forms/form.h"
#include "forms/view.h"

namespace platform {
class FileSystem;
class Pictures;
}  // namespace platform

namespace forms {

// The windows of the program: each is defined once and exists from the first operation that
// touches it until it is closed.
class Runtime final {
 public:
  Runtime(platform::FileSystem& files, platform::Pictures& pictures);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  ~Runtime();

  // BUILD lays out a new window of SPEC and wires its handlers; its load steps run right after.
  void define(const FormSpec& spec, std::function<void(Form&)> build);
  void attach(View* view) { view_ = view; }
  View* view() const { return view_; }

  // The window, created (and its load steps run) when it does not exist yet.
  Form& form(std::string_view name);
  // The window when it exists, without creating it.
  Form* existing(std::string_view name) const;
  // The windows that exist now.
  std::vector<Form*> existingForms() const;
  bool isDefined(std::string_view name) const;
  // The window that the focus moves to from FROM among those shown and not minimised, the
  // next one in the order of their names; nullptr when there is none, or while FROM is modal.
  Form* nextShown(const Form& from) const;

  // Runs the unload steps and destroys the window; does nothing when it is not open or is
  // closing already. A failure of the unload steps leaves the window open and goes on to the
  // caller.
  void close(std::string_view name);
  // The program ends.
  void end();
  bool ended() const { return ended_; }

  // The fonts that the windows name, as the program declares them to the view.
  void declareFontFaces(FontFaces faces) { fontFaces_ = std::move(faces); }
  const FontFaces& fontFaces() const { return fontFaces_; }

  platform::FileSystem& files() const { return files_; }
  platform::Pictures& pictures() const { return pictures_; }

  // A picture that comes with the windows, by the name of the control that holds it.
  PicturePtr bundledPicture(std::string_view name) const;

  // Observers of the runtime: the scripted runner reports pointer changes and the end.
  std::function<void(Form&)> onPointerChanged;
  std::function<void()> onEnd;
  // Told of a failure that left a handler (forms::Error or any other), with its text.
  std::function<void(const std::string&)> onFailure;
  void reportFailure(const std::string& what) const {
    if (onFailure) onFailure(what);
  }

 private:
  struct Slot {
    FormSpec spec;
    std::function<void(Form&)> build;
    std::unique_ptr<Form> form;
    bool closing = false;
  };
  Slot* slot(std::string_view name) const;

  platform::FileSystem& files_;
  platform::Pictures& pictures_;
  View* view_ = nullptr;
  FontFaces fontFaces_;
  std::map<std::string, Slot, std::less<>> slots_;
  mutable std::map<std::string, PicturePtr, std::less<>> bundled_;
  bool ended_ = false;
};

}  // namespace forms
