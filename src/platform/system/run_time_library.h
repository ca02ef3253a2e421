#pragma once

#include <dlfcn.h>

#include <optional>

namespace platform {

// Finds a function of a library loaded at run time, typed as the pointer it is stored in.
struct FunctionFinder {
  void* library;

  template <typename Function>
  bool operator()(const char* name, Function& function) const {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
  }
};

// Loads the shared library FILE (a name the dynamic loader looks up, or a path) with dlopen's
// FLAGS and lets FIND_ALL fill FUNCTIONS from it; nullopt, the library closed again, when it
// cannot be loaded or FIND_ALL misses one. A library found stays loaded for the rest of the run,
// as a linked one would.
template <typename Functions, typename FindAll>
std::optional<Functions> loadLibrary(const char* file, int flags, FindAll findAll) {
  void* library = dlopen(file, flags);
  if (library == nullptr) return std::nullopt;
  Functions functions{};
  if (findAll(FunctionFinder{library}, functions)) return functions;
  dlclose(library);
  return std::nullopt;
}

}  // namespace platform
