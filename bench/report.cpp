/*
 * Prints one table row with its figure and verdict, then flushes so that the row shows at once
 * even when the output is piped.
 */
#include "report.h"

#include <cstdio>

namespace bench {

void printComparison(const Comparison& row) {
  // A baseline of 20 and a program value of 30 give 10 as a difference, 1.5 as a ratio.
  const double figure = row.asDifference ? row.programValue - row.baselineValue
                                         : row.programValue / row.baselineValue;
  const std::string figureUnit = row.asDifference ? " " + row.unit : "x";
  std::printf("%-10s %-24s %9.2f %-3s %9.2f %-3s %8.2f%-3s  aim <= %g%s: %s\n",
              row.benchmark.c_str(), row.baseline.c_str(), row.baselineValue, row.unit.c_str(),
              row.programValue, row.unit.c_str(), figure, figureUnit.c_str(), row.aim,
              figureUnit.c_str(), figure <= row.aim ? "met" : "MISSED");
  std::fflush(stdout);
}

}  // namespace bench
