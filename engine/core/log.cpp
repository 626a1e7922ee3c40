/*
 * Passes each message either to the diverted listener or to spdlog's sinks. One Log, built on
 * first use, holds all the state. Its mutex covers the listener and the sinks; the error count is
 * atomic and is read without it.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <atomic>
#include <mutex>
#include <utility>

namespace engine::log {
namespace {

constexpr size_t kFileBytes = 2 << 20;
constexpr size_t kOlderFiles = 2;

struct Log {
  // Recursive, because CopyToFile logs its warning while it holds the lock.
  std::recursive_mutex mutex;
  // The _st sinks do no locking of their own, so the logger is used only under the mutex.
  spdlog::logger logger{"pelmora", std::make_shared<spdlog::sinks::stderr_sink_st>()};
  Listener listener;
  std::atomic<int> errors = 0;

  Log() {
    logger.set_pattern("%T.%e %l: %v");
    logger.flush_on(spdlog::level::info);
  }
};

Log& TheLog() {
  static Log log;
  return log;
}

}  // namespace

void Write(Level level, std::string_view message) {
  Log& log = TheLog();
  const std::lock_guard lock(log.mutex);
  // Counted before the listener takes over, so diverted errors count too.
  if (level == Level::Error) ++log.errors;
  if (log.listener) return log.listener(level, message);
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  log.logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(message.data(), message.size()));
}

int ErrorCount() { return TheLog().errors; }

void CopyToFile(const std::string& path) {
  Log& log = TheLog();
  const std::lock_guard lock(log.mutex);
  // Leaves just standard error, so that a second call replaces the file. If the new one fails to
  // open, the earlier is gone as well.
  log.logger.sinks().resize(1);
  try {
    log.logger.sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kFileBytes, kOlderFiles));
  } catch (const spdlog::spdlog_ex& error) {
    Warning("No log file: {}", error.what());
  }
}

Listener Divert(Listener listener) {
  const std::lock_guard lock(TheLog().mutex);
  return std::exchange(TheLog().listener, std::move(listener));
}

}  // namespace engine::log
