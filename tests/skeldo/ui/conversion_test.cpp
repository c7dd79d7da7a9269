// The conversion sequence in both directions.
#include <gtest/gtest.h>

#include "tests/skeldo/ui/program_fixture.h"

namespace skeldo::test {
namespace {

using ConversionTest = SkeldoScreenTest;

}  // namespace
}  // namespace skeldo::test
