/*
 * Splits a command line into words by shell quoting, then fills the percent fields within each
 * word. Because splitting comes first, a URI or path with spaces or quotes stays inside the one
 * word that names it.
 */
#include "tumbler_plugin/exec_line.h"

#include <glib.h>

namespace varnelo_plugin {

namespace {

bool fillIn(const std::string& word, const ExecFields& fields, std::string& filled) {
  for (std::size_t at = 0; at < word.size(); ++at) {
    if (word[at] != '%') {
      filled += word[at];
      continue;
    }
    // A % that ends its word has no letter after it, so the line is refused.
    if (++at == word.size()) return false;
    switch (word[at]) {
      case 's': filled += fields.size; break;
      case 'u': filled += fields.uri; break;
      case 'o': filled += fields.output; break;
      case '%': filled += '%'; break;
      default: return false;
    }
  }
  return true;
}

}  // namespace

bool execWords(const char* exec, const ExecFields& fields, std::vector<std::string>& words) {
  gchar** argv = nullptr;
  if (!g_shell_parse_argv(exec, nullptr, &argv, nullptr)) return false;
  bool known = true;
  for (gchar** word = argv; known && *word; ++word) {
    std::string filled;
    known = fillIn(*word, fields, filled);
    // The word that failed is added too, as far as it was filled: WORDS is of use only when the
    // result is true.
    words.push_back(std::move(filled));
  }
  g_strfreev(argv);
  return known;
}

}  // namespace varnelo_plugin
