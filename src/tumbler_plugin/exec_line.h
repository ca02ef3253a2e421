#pragma once

#include <string>
#include <vector>

namespace varnelo_plugin {

// What a thumbnailer entry's Exec line is filled in with.
struct ExecFields {
  std::string size;    // %s
  std::string uri;     // %u
  std::string output;  // %o
};

// The words of the Exec line EXEC, split as the desktop entry format quotes them, with its
// fields filled in ("%%" is "%") into WORDS; false when it cannot be split or names a field
// that is not known.
bool execWords(const char* exec, const ExecFields& fields, std::vector<std::string>& words);

}  // namespace varnelo_plugin
