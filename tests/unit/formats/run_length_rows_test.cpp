/*
 * Checks that RunLengthRows turns run-length data of 8 or 4 bits a pixel into rows of one palette
 * index per byte. storedRows decodes a whole bitmap in stored order for the table of escapes, runs
 * and broken data. The last test asks one decoder for rows out of order and again, so a row's
 * result may not depend on the calls before it.
 */
#include "platform/formats/run_length_rows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// Every stored row of DATA, first stored first, as palette indices.
std::vector<std::vector<int>> storedRows(const std::string& data, int width, int rows, int bits) {
  const platform::RunLengthRows runs(data, width, rows, bits);
  std::vector<std::vector<int>> all;
  // One buffer serves every row and is not cleared between them, so the zeros expected after an
  // early end must be written by row() itself.
  std::vector<std::uint8_t> row(static_cast<std::size_t>(width));
  for (int y = 0; y < rows; ++y) {
    runs.row(y, row.data());
    all.emplace_back(row.begin(), row.end());
  }
  return all;
}

// The s suffix keeps the zero bytes, at which a plain C string would end. In "a jump right and
// up", 01 05 sets column 0 and leaves the position at column 1; the jump 00 02 01 01 goes on to
// column 2 of the next row, where 01 06 puts the 6.
TEST(RunLengthRows, EachEscapeAndRunAsTheFormatDefinesIt) {
  const struct {
    const char* name;
    int width, rows, bits;
    std::string data;
    std::vector<std::vector<int>> expected;
  } cases[] = {
      {"runs and the end of each row", 4, 2, 8, "\x02\x05\x02\x06\x00\x00\x04\x07\x00\x01"s,
       {{5, 5, 6, 6}, {7, 7, 7, 7}}},
      {"a row ended early, the rest index 0", 4, 2, 8, "\x01\x05\x00\x00\x04\x07\x00\x01"s,
       {{5, 0, 0, 0}, {7, 7, 7, 7}}},
      {"pixels as they are, padded to an even count", 4, 2, 8,
       "\x00\x03\x01\x02\x03\x00\x01\x09\x00\x00\x00\x04\x04\x03\x02\x01\x00\x01"s,
       {{1, 2, 3, 9}, {4, 3, 2, 1}}},
      {"a jump right and up", 4, 3, 8, "\x01\x05\x00\x02\x01\x01\x01\x06\x00\x00\x04\x07\x00\x01"s,
       {{5, 0, 0, 0}, {0, 0, 6, 0}, {7, 7, 7, 7}}},
      {"a jump along the row", 4, 1, 8, "\x01\x05\x00\x02\x02\x00\x01\x06\x00\x01"s,
       {{5, 0, 0, 6}}},
      {"runs past the row's end are dropped", 3, 2, 8, "\xFF\x04\x00\x00\x03\x02\x00\x01"s,
       {{4, 4, 4}, {2, 2, 2}}},
      {"the end of the bitmap leaves the rest", 2, 3, 8, "\x02\x03\x00\x01\x02\x04"s,
       {{3, 3}, {0, 0}, {0, 0}}},
      {"the data ending without its end", 2, 2, 8, "\x02\x03\x00\x00\x02"s, {{3, 3}, {0, 0}}},
      {"a jump past the last row", 2, 2, 8, "\x00\x02\x00\x05\x02\x03\x00\x01"s, {{0, 0}, {0, 0}}},
      {"4 bits: two pixels to a byte, alternating", 5, 1, 4, "\x05\x12\x00\x01"s,
       {{1, 2, 1, 2, 1}}},
      {"4 bits as they are, padded to an even count of bytes", 5, 2, 4,
       "\x00\x03\x34\x50\x00\x00\x00\x05\x12\x34\x50\x00\x00\x01"s,
       {{3, 4, 5, 0, 0}, {1, 2, 3, 4, 5}}},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(storedRows(each.data, each.width, each.rows, each.bits), each.expected) << each.name;
  }
}

// Rows asked for in any order, each once or again, decode as they do in turn.
TEST(RunLengthRows, AnyRowDecodesOnItsOwn) {
  // Row 0 is a run of two 1s. Row 1 starts with a jump one to the right, so its first pixel stays
  // 0 before the 2. Row 2 is a run of two 3s.
  const std::string data = "\x02\x01\x00\x00\x00\x02\x01\x00\x01\x02\x00\x00\x02\x03\x00\x01"s;
  const platform::RunLengthRows runs(data, 2, 3, 8);
  std::vector<std::uint8_t> row(2);
  for (const int y : {2, 0, 1, 2}) {
    runs.row(y, row.data());
    const std::vector<std::vector<std::uint8_t>> expected = {{1, 1}, {0, 2}, {3, 3}};
    EXPECT_EQ(row, expected[static_cast<std::size_t>(y)]) << "row " << y;
  }
}

}  // namespace
