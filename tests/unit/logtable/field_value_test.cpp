#include <gtest/gtest.h>

#include "factory/field_value.h"
#include "factory/log_fields.h"

namespace vesmer::factory {
namespace {

const LogField& Field(std::string_view name) { return kLogFields[*LogFieldIndex(name)]; }

struct Conversion {
  std::string_view field;
  std::string_view text;
  std::string_view shown;  // what the grid shows after the conversion
};

class AcceptedText : public ::testing::TestWithParam<Conversion> {};

TEST_P(AcceptedText, ConvertsToWhatTheGridShows) {
  const Conversion& c = GetParam();
  const platform::Result<FieldValue> value = ConvertFieldText(Field(c.field), c.text);
  ASSERT_EQ(value.status().text(), "");
  EXPECT_EQ(DisplayText(Field(c.field), value.value()), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    EveryFieldType, AcceptedText,
    ::testing::Values(Conversion{"I_GAIN", "0.0045012345", "0.0045012345"},
                      Conversion{"I_GAIN", " -0.5 ", "-0.5"},
                      Conversion{"I_GAIN", "+2.5e-3", "0.0025"},
                      Conversion{"I_GAIN", ".5", "0.5"},
                      Conversion{"ADC_GAIN", "8401337", "8401337"},
                      Conversion{"ADC_GAIN", "-1234567.5", "-1234567.5"},
                      Conversion{"ADC_OFFSET", "-1234567.5", "-1234567.5"},
                      Conversion{"SERIAL_NUM", "2147483647", "2147483647"},
                      Conversion{"SERIAL_NUM", "12.6", "13"},  // the field keeps no decimals
                      Conversion{"SERIAL_NUM", "", ""},
                      Conversion{"SERIAL_NUM", "   ", ""},
                      Conversion{"DATE", "2008-06-16", "2008-06-16"},
                      Conversion{"DATE", "2024-02-29", "2024-02-29"},
                      Conversion{"DATE", "", ""},
                      Conversion{"Y4_TEST", "T", "T"},
                      Conversion{"Y4_TEST", "y", "T"},
                      Conversion{"Y4_TEST", "n", "F"},
                      Conversion{"Y4_TEST", "?", ""},
                      Conversion{"OPERATOR", "Operator", "Opera"},
                      Conversion{"OPERATOR", "J\xC3\xBCrgen", "J\xC3\xBCrge"},
                      Conversion{"OPERATOR", "", ""}));

struct Refusal {
  std::string_view field;
  std::string_view text;
  std::string_view error;
};

class RefusedText : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedText, GivesNoValueAndSaysWhy) {
  const Refusal& r = GetParam();
  const platform::Result<FieldValue> value = ConvertFieldText(Field(r.field), r.text);
  EXPECT_EQ(value.status().text(), r.error);
  EXPECT_FALSE(value.ok());
}

INSTANTIATE_TEST_SUITE_P(
    EveryFieldType, RefusedText,
    ::testing::Values(
        Refusal{"SERIAL_NUM", "12a", "SERIAL_NUM: \"12a\" is not a valid number"},
        Refusal{"SERIAL_NUM", "1 2", "SERIAL_NUM: \"1 2\" is not a valid number"},
        Refusal{"I_GAIN", "inf", "I_GAIN: \"inf\" is not a valid number"},
        Refusal{"I_GAIN", "nan", "I_GAIN: \"nan\" is not a valid number"},
        Refusal{"I_GAIN", "0x10", "I_GAIN: \"0x10\" is not a valid number"},
        Refusal{"I_GAIN", "1e", "I_GAIN: \"1e\" is not a valid number"},
        Refusal{"I_GAIN", "-", "I_GAIN: \"-\" is not a valid number"},
        Refusal{"I_GAIN", "0,5", "I_GAIN: \"0,5\" is not a valid number"},
        Refusal{"I_GAIN", "1e999", "I_GAIN: \"1e999\" is not a valid number"},
        // Twelve integer digits and ten decimals are twenty-three characters.
        Refusal{"ADC_GAIN", "123456789012",
                "ADC_GAIN: 123456789012 does not fit in 22 characters with 10 decimals"},
        Refusal{"ADC_OFFSET", "-12345678901",
                "ADC_OFFSET: -12345678901 does not fit in 22 characters with 10 decimals"},
        // Rounding to ten decimals carries into a twelfth digit.
        Refusal{"ADC_GAIN", "99999999999.99999999999",
                "ADC_GAIN: 99999999999.99999999999 does not fit in 22 characters with 10 "
                "decimals"},
        Refusal{"DATE", "2023-02-29", "DATE: \"2023-02-29\" is not a valid date (YYYY-MM-DD)"},
        Refusal{"DATE", "6/16/2008", "DATE: \"6/16/2008\" is not a valid date (YYYY-MM-DD)"},
        Refusal{"DATE", "0999-01-01", "DATE: \"0999-01-01\" is not a valid date (YYYY-MM-DD)"},
        Refusal{"Y4_TEST", "X", "Y4_TEST: \"X\" is neither T nor F"},
        Refusal{"Y4_TEST", "TF", "Y4_TEST: \"TF\" is neither T nor F"},
        Refusal{"OPERATOR",
                "\xE2\x82\xAC"
                "ab",
                "OPERATOR: \"\xE2\x82\xAC"
                "ab\" holds a character the table cannot store"},
        Refusal{"OPERATOR", "ab\xC3",
                "OPERATOR: \"ab\xC3\" holds a character the table cannot store"}));

TEST(StoredNumberText, RightAlignedWithTheFieldsDecimalsWhateverTheLocale) {
  EXPECT_EQ(StoredNumberText(Field("I_GAIN"), 0.0045012345), std::string(39, ' ') + "0.0045012345");
  EXPECT_EQ(StoredNumberText(Field("SERIAL_NUM"), 44100123), "           44100123");
  EXPECT_EQ(StoredNumberText(Field("ADC_GAIN"), 123456789012), "");
  EXPECT_EQ(StoredNumberText({"N", 'N', 6, 2}, 12.345), " 12.35");
  EXPECT_EQ(StoredNumberText({"N", 'N', 6, 2}, 1234.5), "");
}

struct Stored {
  std::string_view field;
  std::string_view stored;
  std::string_view shown;
};

class StoredText : public ::testing::TestWithParam<Stored> {};

TEST_P(StoredText, IsShownReadably) {
  EXPECT_EQ(DisplayStoredText(Field(GetParam().field), GetParam().stored), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(EveryFieldType, StoredText,
                         ::testing::Values(Stored{"ADC_GAIN", "8401337.0000000000", "8401337"},
                                           Stored{"I_GAIN", "0.0045000000", "0.0045"},
                                           Stored{"SERIAL_NUM", "44100123", "44100123"},
                                           Stored{"SERIAL_NUM", "", ""},
                                           Stored{"DATE", "20080616", "2008-06-16"},
                                           Stored{"DATE", "00000000", ""},
                                           Stored{"DATE", "", ""},
                                           Stored{"Y4_TEST", "T", "T"},
                                           Stored{"Y4_TEST", "n", "F"},
                                           Stored{"Y4_TEST", "?", ""}));

}  // namespace
}  // namespace vesmer::factory
