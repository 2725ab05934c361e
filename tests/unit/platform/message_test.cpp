/*
 * Checks how numbered parts are put into a message pattern, by Filled and by Message::English,
 * which must give the same text, and how the first letter is raised on request.
 */
#include "platform/message.h"

#include <gtest/gtest.h>

namespace vesmer::platform {
namespace {

TEST(Message, FillsEachPartOnceAndKeepsWhatItCannotFill) {
  // Parts are put in once and not searched again: the "%2" inside the part "50 %2" stays, although
  // a second part exists.
  const struct {
    const char* name;
    const char* pattern;
    std::vector<std::string> args;
    const char* filled;
  } cases[] = {
      {"no parts", "working", {}, "working"},
      {"in order", "command %1, %2 s of %3", {"105", "4", "30"}, "command 105, 4 s of 30"},
      {"out of order", "%2 before %1", {"a", "b"}, "b before a"},
      {"a part naming a placeholder", "cause %1 at %2", {"50 %2", "09:00"}, "cause 50 %2 at 09:00"},
      {"no part for it", "%1 of %2", {"3"}, "3 of %2"},
      {"a percent sign", "10 % of %1", {"Max"}, "10 % of Max"},
      {"a trailing percent", "at 100%", {"x"}, "at 100%"},
      {"trailing blanks", "%1    ", {"Reading"}, "Reading    "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Filled(c.pattern, c.args), c.filled) << c.name;
    EXPECT_EQ((Message{c.pattern, c.args}.English()), c.filled) << c.name;
  }
}

// Where a pattern begins a sentence its first letter is raised, its parts left alone.
TEST(Message, ACapitalizedMessageBeginsWithAnUpperCaseLetter) {
  Message problem{"the loads must increase", {}};
  EXPECT_EQ(problem.English(), "the loads must increase");
  problem.capitalized = true;
  EXPECT_EQ(problem.English(), "The loads must increase");
  // The letter is raised after filling, so a part that opens the sentence changes too.
  EXPECT_EQ((Message{"%1 is not a weight", {"abc"}, true}.English()), "Abc is not a weight");
  // An empty text has no first letter to raise and stays empty.
  EXPECT_EQ((Message{"", {}, true}.English()), "");
}

}  // namespace
}  // namespace vesmer::platform
