#pragma once
// Names a parameterised test after its case's `name`:
//   INSTANTIATE_TEST_SUITE_P(Maximize, Questions, ::testing::Values(...),
//                            yagi::test::CaseName{});
#include <gtest/gtest.h>

#include <string>

namespace yagi::test {

struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return std::string(info.param.name);
    }
};

}  // namespace yagi::test
