#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Ogg is the box that a film's streams travel in: each stream is a row of packets, cut into pages with checksums.
namespace engine {

/// The packets of the stream that starts with `signature`. Throws a runtime_error when it is missing or not whole.
std::vector<std::string> ReadOggPackets(std::string_view bytes, std::string_view signature);

/// One stream of a file to be written.
struct OggStream {
  struct Packet {
    std::string bytes;
    int64_t granule = 0;  ///< The stream's own count of how far it has come.
    double second = 0;    ///< When it is needed.
  };

  std::vector<Packet> headers;
  std::vector<Packet> packets;
};

/// Weaves streams into one file, in the order of time.
std::string WriteOgg(const std::vector<OggStream>& streams);

}  // namespace engine
