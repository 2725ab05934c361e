/*
 * Checks how BuiltInRackFrom turns the texts for card slots, linearity and corner errors into a
 * rack configuration or an error. Accepted texts are compared field by field, refused ones by
 * their whole error message, so a change of wording there must be made here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "simdriver/built_in_rack.h"

namespace vesmer::simdriver {
namespace {

TEST(BuiltInRack, TheVariableNamesTheCardsSlots) {
  struct Case {
    std::string cards;
    int first;
    // The order given is kept, not sorted: "30,1,12" makes 30 the first card and leaves 1 and 12
    // as the further ones.
    std::vector<int> more;
  } cases[] = {{"", 3, {}}, {"5", 5, {}}, {"3,5", 3, {5}}, {"30,1,12", 30, {1, 12}}};
  for (const Case& c : cases) {
    const BuiltInRack rack = BuiltInRackFrom(c.cards);
    // The fields may be read only from a usable result, so a failure has to end the test here.
    ASSERT_TRUE(rack.ok()) << c.cards << ": " << rack.status().text();
    EXPECT_EQ(rack->cardSlot, c.first) << c.cards;
    EXPECT_EQ(rack->moreCardSlots, c.more) << c.cards;
  }
}

TEST(BuiltInRack, ABadListIsRefusedNamingTheVariableAndTheWord) {
  struct Case {
    std::string cards;
    // Words are not trimmed: in "3, 5" the second word keeps its space and is refused with it.
    std::string error;
  } cases[] = {
      {"3,,5", "VESMER_SIM_CARDS=3,,5: \"\" is not a slot from 1 to 30"},
      {"3,5,", "VESMER_SIM_CARDS=3,5,: \"\" is not a slot from 1 to 30"},
      {"0", "VESMER_SIM_CARDS=0: \"0\" is not a slot from 1 to 30"},
      {"3, 5", "VESMER_SIM_CARDS=3, 5: \" 5\" is not a slot from 1 to 30"},
      {"31", "VESMER_SIM_CARDS=31: \"31\" is not a slot from 1 to 30"},
      {"5,5", "VESMER_SIM_CARDS=5,5: two cards in slot 5"},
  };
  for (const Case& c : cases) {
    const BuiltInRack rack = BuiltInRackFrom(c.cards);
    EXPECT_FALSE(rack.ok()) << c.cards;
    EXPECT_EQ(rack.status().text(), c.error);
  }
}

TEST(BuiltInRack, ScaleErrorsComeFromTheirVariablesAndBadOnesAreRefused) {
  const BuiltInRack rack = BuiltInRackFrom("", "1.5", "0,-0.4,0.25");
  ASSERT_TRUE(rack.ok()) << rack.status().text();
  EXPECT_EQ(rack->linearityLb, 1.5);
  EXPECT_EQ(rack->cornerPercent, (std::vector<double>{0, -0.4, 0.25}));
  struct Case {
    std::string linearity;
    std::string corners;
    std::string error;
  } cases[] = {
      {"1 lb", "", "VESMER_SIM_LINEARITY=1 lb: not a number of pounds"},
      {"", "0,,1", "VESMER_SIM_CORNERS=0,,1: \"\" is not a percentage above -100"},
      {"", "-100", "VESMER_SIM_CORNERS=-100: \"-100\" is not a percentage above -100"},
  };
  for (const Case& c : cases) {
    // The card list is a good one in each row, so the error can come only from the linearity or
    // the corners.
    const BuiltInRack bad = BuiltInRackFrom("3", c.linearity, c.corners);
    EXPECT_FALSE(bad.ok()) << c.linearity << c.corners;
    EXPECT_EQ(bad.status().text(), c.error);
  }
}

}  // namespace
}  // namespace vesmer::simdriver
