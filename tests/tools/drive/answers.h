#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tools/drive/driver.h"

// Reading the driver's answers in a test that plays the game through it.
namespace drive {

/// Runs a command, and fails the test, naming the command, unless the driver answers that it went well.
inline Json Answer(Driver& driver, const std::string& line) {
  Json answer = driver.Execute(line);
  EXPECT_EQ(answer.Find("ok")->Text(), "true") << line << ": " << answer.Text();
  return answer;
}

/// A member of an answer, or null when it has none, as a failed one has not.
inline Json Member(const Json& answer, std::string_view name) {
  return answer.Find(name) ? *answer.Find(name) : Json();
}

/// A whole number of an answer, or -1 when it has none.
inline int Number(const Json& state, std::string_view name) {
  const Json* member = state.Find(name);
  return member && member->As<int64_t>() ? static_cast<int>(*member->As<int64_t>()) : -1;
}

/// The encrypted store as the game keeps it now.
inline Json Stored(Driver& driver) { return Member(Answer(driver, "save"), "store"); }

}  // namespace drive
