#pragma once

#include <vector>

#include "forms/layout.h"

namespace varnelo {

// The main window as laid out, before its load steps run.
const forms::FormSpec& mainWindowSpec();
const std::vector<forms::ControlSpec>& mainWindowLayout();

constexpr int kMainWidth = 4695;
constexpr int kMainHeight = 2940;

}  // namespace varnelo
