#pragma once

#include <string>
#include <string_view>

#include "platform/formats/result.h"

namespace platform {

// File names are bytes: a file URI is decoded to bytes, each %XX escape the byte it stands for,
// whatever those bytes spell, and a path is encoded from its bytes.

// The local path that the file URI URI names: "file:///p" and "file://localhost/p" name the
// local /p. A URI of another scheme or host, one with a malformed escape, or one with an escape
// that decodes to NUL (which would cut the path short) names no local file.
Result<std::string> localPathOfUri(std::string_view uri);

// True when NAME is written as a URI: a scheme, then ":", then "//"; or any "file:" URI.
bool isUri(std::string_view name);

// The file URI of the absolute PATH: every byte but the unreserved ones and "/" escaped.
std::string fileUriOf(std::string_view path);

// The first URI of a text/uri-list (lines ending in CR LF or LF, "#" lines comments); empty
// when it lists none.
std::string_view firstUriOfList(std::string_view list);

}  // namespace platform
