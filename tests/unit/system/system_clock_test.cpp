/*
 * Checks that the clock gives a date that exists, its right weekday and a time within the day.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/system/clock.h"

namespace {

TEST(SystemClock, GivesACalendarDateWithItsWeekday) {
  const platform::LocalTime now = platform::makeSystemClock()->now();
  const std::chrono::year_month_day date{std::chrono::year(now.year),
                                         std::chrono::month(now.month),
                                         std::chrono::day(now.day)};
  // The weekday below can be worked out only from a valid date.
  ASSERT_TRUE(date.ok()) << now.year << "-" << now.month << "-" << now.day;
  EXPECT_GE(now.year, 2024);
  // Counted from Sunday as 0 to Saturday as 6.
  EXPECT_EQ(std::chrono::weekday(std::chrono::sys_days(date)).c_encoding(),
            static_cast<unsigned>(now.weekday));
  // Second 60 allows for a leap second.
  EXPECT_TRUE(now.hour >= 0 && now.hour < 24 && now.minute >= 0 && now.minute < 60 &&
              now.second >= 0 && now.second <= 60);
}

}  // namespace
