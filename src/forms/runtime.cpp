#include "forms/runtime.h"

#include <algorithm>
#include <stdexcept>

#include "forms/bundled.h"
#include "forms/error.h"
#include "platform/system/pictures.h"

namespace forms {

Runtime::Runtime(platform::FileSystem& files, platform::Pictures& pictures)
    : files_(files), pictures_(pictures) {}

Runtime::~Runtime() {
  // Destroy what is left without running unload steps: the program has ended.
  for (auto& [name, slot] : slots_) {
    if (slot.form && view_) view_->destroyed(*slot.form);
    slot.form.reset();
  }
}

// Defining a name again replaces its specification and build step but leaves an open window alone.
void Runtime::define(const FormSpec& spec, std::function<void(Form&)> build) {
  Slot& slot = slots_[std::string(spec.name)];
  slot.spec = spec;
  slot.build = std::move(build);
}

Runtime::Slot* Runtime::slot(std::string_view name) const {
  auto it = slots_.find(name);
  if (it == slots_.end()) return nullptr;
  return const_cast<Slot*>(&it->second);
}

Form* Runtime::nextShown(const Form& from) const {
  if (from.modal()) return nullptr;
  std::vector<Form*> shown;
  for (Form* form : existingForms()) {
    if (form == &from || (form->visible() && form->windowState() != kMinimized)) shown.push_back(form);
  }
  const auto at = std::find(shown.begin(), shown.end(), &from);
  if (shown.size() < 2 || at == shown.end()) return nullptr;
  return std::next(at) == shown.end() ? shown.front() : *std::next(at);
}

bool Runtime::isDefined(std::string_view name) const { return slot(name) != nullptr; }

Form& Runtime::form(std::string_view name) {
  Slot* found = slot(name);
  if (!found) throw std::out_of_range("no window " + std::string(name));
  if (!found->form) {
    // The slot is filled before the build and load steps, so a handler that asks for this window
    // by name gets the same one instead of creating a second.
    found->form = std::make_unique<Form>(*this, found->spec);
    found->closing = false;
    Form& form = *found->form;
    found->build(form);
    if (view_) view_->created(form);
    if (form.onLoad) form.onLoad();
  }
  return *found->form;
}

Form* Runtime::existing(std::string_view name) const {
  Slot* found = slot(name);
  return found ? found->form.get() : nullptr;
}

std::vector<Form*> Runtime::existingForms() const {
  std::vector<Form*> forms;
  for (const auto& [name, slot] : slots_) {
    if (slot.form) forms.push_back(slot.form.get());
  }
  return forms;
}

void Runtime::close(std::string_view name) {
  Slot* found = slot(name);
  if (!found || !found->form || found->closing) return;
  found->closing = true;
  Form& form = *found->form;
  bool cancel = false;
  try {
    if (form.onUnload) form.onUnload(cancel);
  } catch (...) {
    // Unload steps that failed leave the window open, and closable again.
    found->closing = false;
    throw;
  }
  if (view_) view_->destroyed(form);
  found->form.reset();
  found->closing = false;
}

void Runtime::end() {
  if (ended_) return;
  // Set before the observer runs, so a nested end() does nothing.
  ended_ = true;
  if (onEnd) onEnd();
  if (view_) view_->quit();
}

PicturePtr Runtime::bundledPicture(std::string_view name) const {
  auto cached = bundled_.find(name);
  if (cached != bundled_.end()) return cached->second;
  std::string_view bytes = bundledFile(name);
  // An unknown name throws std::out_of_range, which attempt() does not catch; a failed decode
  // throws Error, which it does. Neither is cached.
  if (bytes.empty()) throw std::out_of_range("no bundled picture " + std::string(name));
  const platform::Result<PicturePtr> decoded = pictures_.decode(bytes, std::string(name));
  if (!decoded) throw Error(decoded.cause());
  bundled_.emplace(std::string(name), *decoded);
  return *decoded;
}

}  // namespace forms
