#pragma once
// Expects a statement to raise the run-time error with the given number, and
// says what happened instead when it does not:
//   EXPECT_RUN_TIME_ERROR(solve_currents(m, c), yagi::kDivisionByZero) << c.what;
#include <gtest/gtest.h>

#include <string>

#include "platform/system/run_time_error.h"

namespace yagi::test {

template <class Statement>
::testing::AssertionResult raises_run_time_error(Statement&& statement, int expected) {
    try {
        statement();
    } catch (const RunTimeError& e) {
        if (e.number() == expected) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "raised run-time error " << e.number() << " \""
                                             << e.what() << "\", expected " << expected;
    }
    return ::testing::AssertionFailure() << "raised no run-time error, expected " << expected;
}

}  // namespace yagi::test

#define EXPECT_RUN_TIME_ERROR(statement, expected_number) \
    EXPECT_TRUE(::yagi::test::raises_run_time_error([&] { statement; }, (expected_number)))
