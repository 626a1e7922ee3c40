/*
 * Swaps the log listener for one that collects messages, and puts the earlier one back at the end.
 */
#include "tests/support/expected_errors.h"

namespace test {

// The listener is the last member, so the collections it fills exist before it is installed.
ExpectedErrors::ExpectedErrors()
    : before(engine::log::Divert([this](engine::log::Level level, std::string_view message) {
        if (level == engine::log::Level::Error) errors.emplace_back(message);
        if (level == engine::log::Level::Warning) warnings.emplace_back(message);
        wholeLog.append(message).push_back('\n');
      })) {}

ExpectedErrors::~ExpectedErrors() { engine::log::Divert(std::move(before)); }

}  // namespace test
