/*
 * Runs the tests with a log listener that turns each error into a test failure, unless a test
 * diverts the log.
 */
#include <gmock/gmock.h>

#include <iostream>

#include "engine/core/log.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  engine::log::Divert([](engine::log::Level level, std::string_view message) {
    if (level == engine::log::Level::Error) {
      ADD_FAILURE() << "An error was logged: " << message;
    } else {
      std::cerr << message << '\n';
    }
  });
  return RUN_ALL_TESTS();
}
