#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "program/program.h"

namespace varnelo {

// The number (from 1) of the first of the first COUNT files, in the listing's order, whose name
// starts with START, ASCII letters without regard to case; 0 when none does.
int firstIconStartingWith(const std::vector<std::string>& files, int count, std::string_view start);

// Finds the first icon whose name starts with START and turns to the page that holds it, as the
// paging buttons do; the slot that shows it. No such icon: the system beep, nothing moves.
std::optional<int> findIcon(Program& program, std::string_view start);

}  // namespace varnelo
