#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/drive/driver.h"

namespace bench {

/// Makes the save of a player who has finished every city up to `index` (from 0) and stands in the last of them: every
/// step bought, every power upgraded as far as it goes, the shop's extra worker, and each tutorial over. The record is
/// the game's own, written by the game as it leaves each city, so the next load replays it as it would a player's.
/// Starts from the game scene; ends with the save written and city `index` standing.
void FinishCities(drive::Driver& driver, int index);

/// A folder of its own for the saves, removed at the end, or the one given, which is kept.
class DataFolder {
 public:
  explicit DataFolder(const std::string& given);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::string& Path() const { return path; }

 private:
  std::string path;
  std::string made;
};

/// The game started again, as a player starts it, on a save in which a city is finished. The save is made by a run of
/// the game before it, which quits.
class FinishedGame {
 public:
  struct Options {
    int city = -1;  ///< From 0; below 0 counts from the end of the list, so -1 is the last city.
    uint64_t seed = 1;
    int width = 540, height = 960;
    std::string dataDir;  ///< Empty: a folder of its own.
  };

  explicit FinishedGame(const Options& options);

  drive::Driver& Driver() { return *driver; }
  int City() const { return city; }

  /// The processor time of the frame that loaded the game scene last.
  double LoadMicroseconds() const { return loadMicroseconds; }

 private:
  DataFolder folder;
  int city = 0;
  double loadMicroseconds = 0;
  std::optional<drive::Driver> driver;
};

}  // namespace bench
