#pragma once

#include <string>
#include <utility>
#include <vector>

namespace makeart {

// C++ source defining forms::bundledFile over the given named files.
std::string bundledSource(const std::vector<std::pair<std::string, std::string>>& files);

}  // namespace makeart
