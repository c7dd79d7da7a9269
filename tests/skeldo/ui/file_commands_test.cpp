// The Files menu of SKELDO and its results: loading both file types, the
// file-name and title dialogs, Save, Save as ARGELON and Save as YO, Save
// Results and Print Results.
#include <gtest/gtest.h>

#include "tests/skeldo/ui/program_fixture.h"

namespace skeldo::test {
namespace {

using FileCommandsTest = SkeldoScreenTest;

}  // namespace
}  // namespace skeldo::test
