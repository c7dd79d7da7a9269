#pragma once
// Golden pictures: a canvas compared pixel for pixel with a PNG kept in
// tests/argelon/graphics/golden. On a mismatch the actual picture is written
// beside the build's copy of the test and the first differing pixel is named.
// A missing golden fails. YAGI_UPDATE_GOLDENS=1 writes the goldens instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/graphics/canvas.h"

namespace argelon::testing {

::testing::AssertionResult matches_golden(const yagi::Canvas& canvas, const std::string& name);

// The same for a PNG file written elsewhere (by the batch command); never
// rewrites the golden.
::testing::AssertionResult png_matches_golden(const std::filesystem::path& png,
                                              const std::string& name);

}  // namespace argelon::testing
