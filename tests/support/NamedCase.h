#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <concepts>
#include <ostream>
#include <string>

namespace testing_support {

// The base of every case of a parameterized suite: a readable name, written
// first in the case's braces (`FieldCase{"Filled", ...}`). The name makes the
// test's name (with CaseName) and is what GoogleTest prints for the case, so
// no test name or message shows the case's bytes or addresses and names stay
// the same from run to run.
struct NamedCase {
    const char* name = "";
};

// Prints a case as its name; found by GoogleTest for every case type derived
// from NamedCase.
template <typename Case>
    requires std::derived_from<Case, NamedCase>
void PrintTo(const Case& testCase, std::ostream* out)
{
    *out << testCase.name;
}

// The name functor, the last argument of INSTANTIATE_TEST_SUITE_P: the
// case's name with every character GoogleTest does not allow in a name
// (anything but letters, digits and '_') turned into '_'.
struct CaseName {
    template <typename Case>
        requires std::derived_from<Case, NamedCase>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        std::string name = info.param.name;
        for (char& c : name)
            if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
                c = '_';
        return name.empty() ? "Case" + std::to_string(info.index) : name;
    }
};

} // namespace testing_support
