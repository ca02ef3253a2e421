#pragma once

#include <string>

namespace bench {

// One line of the benchmark table: the program's figure beside its baseline's.
struct Comparison {
  std::string benchmark;
  std::string baseline;
  double baselineValue = 0;
  double programValue = 0;
  std::string unit;  // of the two values
  bool asDifference = false;  // the figure is program - baseline rather than program / baseline
  double aim = 0;             // the largest figure that meets the aim
};

void printComparison(const Comparison& row);

}  // namespace bench
