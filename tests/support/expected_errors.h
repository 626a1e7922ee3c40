#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace test {

/// While this lives, logged errors are collected here; at any other time an error fails the test.
class ExpectedErrors {
 public:
  ExpectedErrors();
  ExpectedErrors(const ExpectedErrors&) = delete;
  ExpectedErrors& operator=(const ExpectedErrors&) = delete;
  ~ExpectedErrors();

  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  std::string wholeLog;  ///< Messages of every level, a line each.

 private:
  engine::log::Listener before;
};

}  // namespace test
