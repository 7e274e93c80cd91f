#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "hospital/core/money/CurrenciesHelper.h"
#include "tests/hospital/ParamName.h"

using Tarvel::CurrenciesHelper;

namespace {
struct Case {
    double value;
    const char* text;
};

class CurrenciesHelperFormat : public ::testing::TestWithParam<Case> {};

TEST_P(CurrenciesHelperFormat, ShortensWithSuffix) {
    EXPECT_EQ(CurrenciesHelper::Format(GetParam().value), GetParam().text) << "value " << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Cases, CurrenciesHelperFormat,
                         ::testing::Values(
                             // the examples the number format is known by
                             Case{950, "950"}, Case{1500, "1.5K"}, Case{12345, "12.3K"}, Case{123456, "123K"},
                             Case{1234567, "1.23M"}, Case{2000000, "2M"},
                             // below a thousand: whole from 100, one decimal from 10, two below
                             Case{0, "0"}, Case{5, "5"}, Case{7.5, "7.5"}, Case{7.25, "7.25"},
                             Case{1.05, "1.05"}, Case{10, "10"}, Case{12.34, "12.3"}, Case{99.5, "99.5"},
                             Case{100, "100"}, Case{999.9, "999"},
                             // the divide-by-1000 boundaries and rounding into the next band
                             Case{999, "999"}, Case{1000, "1K"}, Case{1001, "1K"}, Case{1999, "2K"},
                             Case{9999, "10K"}, Case{10000, "10K"}, Case{99999, "100K"}, Case{100000, "100K"},
                             Case{999999, "999K"}, Case{1000000, "1M"},
                             // every suffix, and amounts beyond the last one keep it
                             Case{1e9, "1B"}, Case{2.5e12, "2.5T"}, Case{1e15, "1Qa"},
                             Case{3.21e16, "32.1Qa"}, Case{1.5e18, "1500Qa"},
                             // a stray negative or non-number never shows nonsense
                             Case{-5, "-5"}, Case{-0.001, "0"},
                             Case{std::numeric_limits<double>::infinity(), "0"},
                             Case{std::numeric_limits<double>::quiet_NaN(), "0"}),
                         [](const ::testing::TestParamInfo<Case>& c) {
                             return hospitaltest::ParamName(c.index, std::string("shows_") + c.param.text);
                         });
}  // namespace
