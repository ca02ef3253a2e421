/*
 * Turns file URIs into local paths and back, and picks a URI out of a list, without any shared
 * state. On the way to a path, the scheme is checked first, then the query or fragment is cut off,
 * then the host is checked, and only then are escapes decoded. That order keeps an escaped "?",
 * "#" or "/" from acting as a delimiter.
 */
#include "platform/formats/file_uri.h"

#include <optional>

#include "platform/formats/letter_case.h"

namespace platform {

namespace {

constexpr std::string_view kFileScheme = "file:";
constexpr std::string_view kLocalHost = "localhost";

std::optional<int> hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The length of the scheme that NAME starts with, 0 when it starts with none.
std::size_t schemeLength(std::string_view name) {
  if (name.empty() || !isAsciiLetter(name[0])) return 0;
  std::size_t at = 1;
  while (at < name.size() && (isAsciiLetter(name[at]) || (name[at] >= '0' && name[at] <= '9') ||
                              name[at] == '+' || name[at] == '-' || name[at] == '.')) {
    ++at;
  }
  return at < name.size() && name[at] == ':' ? at : 0;
}

bool hasFileScheme(std::string_view name) {
  // The length test comes first, so that only a four-character scheme is compared; a name without
  // a scheme gives 0 + 1, which never equals 5.
  return schemeLength(name) + 1 == kFileScheme.size() &&
         equalIgnoringAsciiCase(name.substr(0, kFileScheme.size()), kFileScheme);
}

// The path of a file URI after its scheme: "///p", "//localhost/p" or "/p".
std::optional<std::string_view> pathPart(std::string_view rest) {
  // Without "//" there is no host, and the path must be absolute: "file:/p" gives "/p", "file:p"
  // gives none.
  if (!rest.starts_with("//")) return rest.starts_with('/') ? std::optional(rest) : std::nullopt;
  rest.remove_prefix(2);
  const std::size_t slash = rest.find('/');
  if (slash == std::string_view::npos) return std::nullopt;
  const std::string_view host = rest.substr(0, slash);
  if (!host.empty() && !equalIgnoringAsciiCase(host, kLocalHost)) return std::nullopt;
  return rest.substr(slash);
}

// The URI's path with its escapes decoded; none when one is malformed or decodes to NUL.
std::optional<std::string> decoded(std::string_view encoded) {
  std::string bytes;
  bytes.reserve(encoded.size());
  for (std::size_t at = 0; at < encoded.size(); ++at) {
    if (encoded[at] != '%') {
      bytes += encoded[at];
      continue;
    }
    // An escape needs three characters counting the "%": in "a%2" only two remain at index 1, so
    // it is refused before the digits are read.
    if (encoded.size() - at < 3) return std::nullopt;
    const std::optional<int> high = hexDigit(encoded[at + 1]);
    const std::optional<int> low = hexDigit(encoded[at + 2]);
    if (!high || !low || (*high == 0 && *low == 0)) return std::nullopt;
    bytes += static_cast<char>(*high * 16 + *low);
    // Skips the two digits; the loop's own step passes the "%".
    at += 2;
  }
  return bytes;
}

}  // namespace

// The first five characters hold neither "?" nor "#", so a found position less the scheme's length
// cannot wrap. When neither is found, the count is still huge and substr stops at the end.
Result<std::string> localPathOfUri(std::string_view uri) {
  const std::string quoted = "'" + std::string(uri) + "'";
  if (!hasFileScheme(uri)) return Failure{quoted + " is not a file URI"};
  // A query or a fragment is no part of a file's name.
  const std::string_view rest = uri.substr(kFileScheme.size(), uri.find_first_of("?#") -
                                                                   kFileScheme.size());
  const std::optional<std::string_view> path = pathPart(rest);
  if (!path) return Failure{quoted + " names a file on another host"};
  std::optional<std::string> bytes = decoded(*path);
  if (!bytes) return Failure{quoted + " has an escape that names no byte of a file name"};
  return std::move(*bytes);
}

bool isUri(std::string_view name) {
  const std::size_t scheme = schemeLength(name);
  // The scheme > 0 test also keeps substr in range for an empty name. A lone "C:\x" has a scheme
  // of length 1 but no "//", so it is no URI.
  return hasFileScheme(name) || (scheme > 0 && name.substr(scheme + 1).starts_with("//"));
}

std::string fileUriOf(std::string_view path) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string uri(kFileScheme);
  uri += "//";
  for (const char c : path) {
    const bool plain = isAsciiLetter(c) || (c >= '0' && c <= '9') || c == '/' || c == '-' ||
                       c == '.' || c == '_' || c == '~';
    if (plain) {
      uri += c;
      continue;
    }
    // Plain char may be signed, and a negative value would index outside kHex. Byte 0xC3 is
    // written as "%C3".
    const auto byte = static_cast<unsigned char>(c);
    uri += '%';
    uri += kHex[byte >> 4];
    uri += kHex[byte & 0xF];
  }
  return uri;
}

std::string_view firstUriOfList(std::string_view list) {
  while (!list.empty()) {
    const std::size_t end = list.find('\n');
    std::string_view line = list.substr(0, end);
    // The last line may lack its LF; npos + 1 would wrap to 0, remove nothing and loop forever.
    list.remove_prefix(end == std::string_view::npos ? list.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // The result is a view into the list's own characters, valid only as long as they are.
    if (!line.empty() && !line.starts_with('#')) return line;
  }
  return {};
}

}  // namespace platform
