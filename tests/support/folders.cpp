/*
 * Finds the test and asset folders, and makes temporary ones that clean up after themselves.
 */
#include "tests/support/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace test {

std::filesystem::path TestsFolder() { return TESTS_FOLDER; }

std::filesystem::path ShippedAssets() { return TestsFolder().parent_path() / "assets"; }

TemporaryFolder::TemporaryFolder() {
  // mkdtemp replaces the six X in place, so the string must be writable.
  std::string pattern = std::filesystem::temp_directory_path() / "pelmora-test-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace test
