#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

// The byte at AT of BYTES, as a number from 0 to 255.
inline std::uint32_t byteAt(std::string_view bytes, std::size_t at) {
  return static_cast<unsigned char>(bytes[at]);
}

}  // namespace platform
