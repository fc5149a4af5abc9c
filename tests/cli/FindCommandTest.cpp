#include <gtest/gtest.h>

#include <string>

#include "tests/cli/QvrRun.h"
#include "tests/support/TempDir.h"

namespace {

// Line 2 is empty: it is a question of the list all the same, number 1.
constexpr char kBank[] =
    "\"C2\",\"2\",\"B\",\"Ex 25:9\",\"Who built the Tabernacle's ark?\",\"Aaron\",\"Bezalel\",\"c\",\"d\"\r\n"
    "\r\n"
    "\"C2\",\"3\",\"A\",\"Ex 3:2\",\"Caf\xE9 or CAF\xC9 by the bush?\",\"Moses\",\"Ark\",\"c\",\"d\"\r\n"
    "\"C1\",\"1\",\"C\",\"Gen 6:14\",\"Of what wood was the arkwright's box?\",\"a\",\"b\",\"Gopher\",\"d\"\r\n";

constexpr char kFirst[] = "bank.qus:1: 0 Ex 25:9 Who built the Tabernacle's ark?\n";
constexpr char kThird[] = "bank.qus:3: 2 Ex 3:2 Caf\u00e9 or CAF\u00c9 by the bush?\n";
constexpr char kFourth[] = "bank.qus:4: 3 Gen 6:14 Of what wood was the arkwright's box?\n";

TEST(FindCommand, PrintsEachMatchAsTheOptionsSay) {
  TempDir dir;
  dir.Write("bank.qus", kBank);
  const struct {
    const char* arguments;
    std::string out;
  } cases[] = {
      {"find ark bank.qus", std::string(kFirst) + kFourth},
      {"find -i ark bank.qus", std::string(kFirst) + kThird + kFourth},
      {"find -i -w ark bank.qus", std::string(kFirst) + kThird},
      {"find --ignore-case --word --in question ark bank.qus", kFirst},
      {"find -i --in answers,reference ark bank.qus", kThird},
      {"find -i --level 1 ark bank.qus", kFourth},
      {"find -i 'caf\u00e9 or caf\u00e9' bank.qus", kThird},
      {"find 'CAF\u00c9' bank.qus", kThird},
      {"find -w Tabernacle bank.qus", kFirst},
  };
  for (const auto& c : cases) {
    const QvrRun run = RunQvr(c.arguments);
    EXPECT_EQ(run.status, 0) << c.arguments;
    EXPECT_EQ(run.out, c.out) << c.arguments;
    EXPECT_EQ(run.err, "") << c.arguments;
  }
}

TEST(FindCommand, ExitsWithOneForNoMatchAndTwoForBadUsageOrAnUnreadableFile) {
  TempDir dir;
  dir.Write("bank.qus", kBank);
  dir.Write("other.qus", kBank);
  QvrRun run = RunQvr("find -w arkwright other.qus bank.qus");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "other.qus:4: 3 Gen 6:14 Of what wood was the arkwright's box?\n"
                     "bank.qus:4: 3 Gen 6:14 Of what wood was the arkwright's box?\n");

  run = RunQvr("find Tabernacle --level 4 bank.qus");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");

  for (const char* arguments : {"find ark bank.qus missing.qus", "find --in title ark bank.qus",
                                "find --level 5 ark bank.qus", "find ark", "find '\u20ac\u0100' bank.qus"}) {
    run = RunQvr(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_NE(run.err, "") << arguments;
  }
  EXPECT_EQ(RunQvr("find ark bank.qus missing.qus").out, std::string(kFirst) + kFourth);
}

}  // namespace
