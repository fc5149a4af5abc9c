#include "cli/CsvRows.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <csv.h>
#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::vector<std::string>>;

struct Reading {
  Rows rows;
  bool read = false;
};

// The text fed in two blocks split at cut, as a file read in blocks may split it anywhere.
Reading ReadSplit(std::string_view text, std::size_t cut) {
  Reading reading;
  CsvRows csv([&reading](std::span<const std::string> values, std::size_t) {
    reading.rows.emplace_back(values.begin(), values.end());
  });
  reading.read = csv.Feed(text.substr(0, cut)) && csv.Feed(text.substr(cut)) &&
                 csv.Finish().empty();
  return reading;
}

// libcsv, strict, with no blank trimmed: what the reader must agree with.
Reading ReadWithLibcsv(std::string_view text) {
  Reading reading;
  std::vector<std::string> values;
  struct Sink {
    Reading& reading;
    std::vector<std::string>& values;
  } sink{reading, values};
  csv_parser parser;
  csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
  csv_set_space_func(&parser, [](unsigned char) { return 0; });
  const auto endValue = [](void* value, std::size_t length, void* data) {
    static_cast<Sink*>(data)->values.emplace_back(static_cast<const char*>(value), length);
  };
  const auto endRow = [](int, void* data) {
    auto& s = *static_cast<Sink*>(data);
    s.reading.rows.push_back(s.values);
    s.values.clear();
  };
  reading.read = csv_parse(&parser, text.data(), text.size(), endValue, endRow, &sink) ==
                     text.size() &&
                 csv_fini(&parser, endValue, endRow, &sink) == 0;
  csv_free(&parser);
  return reading;
}

TEST(CsvRows, ReadsAsLibcsvDoesAtEverySplit) {
  const std::string_view texts[] = {
      "a,b,c\r\nd,e,f\r\n",
      "a,b\nc,d",
      "a,,\r\n,\r\n",
      "\r\n\r\na,b\r\n\r\n",
      "\"q,1\",\"two\r\nlines\",\"say \"\"hi\"\"\"\r\n",
      "\"\",\"\"\"\"\n",
      " a , b \r\n",
      "a\rb\rc",
      "\"unended,a\r\nb\r\n",
      "a\"b,c\r\n",
      "\"a\"b,c\r\n",
      "\"a\" ,c\r\n",
      "x",
      "",
  };
  for (const std::string_view text : texts) {
    const Reading expected = ReadWithLibcsv(text);
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
      const Reading reading = ReadSplit(text, cut);
      EXPECT_EQ(reading.read, expected.read) << text << " cut at " << cut;
      if (expected.read) {
        EXPECT_EQ(reading.rows, expected.rows) << text << " cut at " << cut;
      }
    }
  }
}

// A row is known by the line it starts on, past values with line breaks and blank lines; a
// fault by the line of the row it stops in, with a reason in words.
TEST(CsvRows, NamesTheLinesOfRowsAndFaults) {
  std::vector<std::size_t> lines;
  CsvRows csv([&lines](std::span<const std::string>, std::size_t line) { lines.push_back(line); });
  ASSERT_TRUE(csv.Feed("\r\na,\"b\r\nc\"\r\n\r\nd\r\n\"e\nf,g"));
  EXPECT_EQ(csv.Finish(), "a quoted value has no closing quote");
  EXPECT_EQ(csv.StoppedAt(), 6u);
  EXPECT_EQ(lines, (std::vector<std::size_t>{2, 5}));

  const struct {
    std::string_view text;
    std::string_view reason;
    std::size_t line;
  } faults[] = {
      {"a,b\r\nc\"d\r\n", "a double quote in a value that is not quoted", 2},
      {"a\r\n\"b\r\n\"c\r\n", "text after the closing quote of a value", 2},
  };
  for (const auto& fault : faults) {
    CsvRows rows([](std::span<const std::string>, std::size_t) {});
    EXPECT_FALSE(rows.Feed(fault.text)) << fault.text;
    EXPECT_EQ(rows.Finish(), fault.reason);
    EXPECT_EQ(rows.StoppedAt(), fault.line) << fault.text;
  }
}

}  // namespace
