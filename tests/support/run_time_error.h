#pragma once
// Expects `statement` to raise the run-time error with the given number, and
// names what happened instead when it does not.
#include <gtest/gtest.h>

#include "platform/system/run_time_error.h"

#define EXPECT_RUN_TIME_ERROR(statement, expected_number)                                  \
    do {                                                                                   \
        try {                                                                              \
            statement;                                                                     \
            ADD_FAILURE() << #statement " raised no run-time error, expected number "      \
                          << (expected_number);                                            \
        } catch (const ::yagi::RunTimeError& caught_error_) {                              \
            EXPECT_EQ(caught_error_.number(), (expected_number))                           \
                << #statement " raised \"" << caught_error_.what() << "\"";                \
        }                                                                                  \
    } while (false)
