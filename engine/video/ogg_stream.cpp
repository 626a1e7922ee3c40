/*
 * Takes the packets of one stream out of an Ogg file, and writes the packets of several streams
 * into one. Reading picks the stream whose first page starts with the signature, skips the pages
 * of others and returns at that stream's last page. Writing cuts each stream into pages by itself,
 * gives every page a place in time, then sorts and joins them.
 */
#include "engine/video/ogg_stream.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

/// Far more than the longest film has; empty packets cost a hostile file next to nothing.
constexpr size_t kMostPackets = 200'000;

std::string_view Bytes(const unsigned char* start, long size) {
  return {reinterpret_cast<const char*>(start), static_cast<size_t>(size)};
}

/// Finds the pages of a file.
struct PageReader {
  // The whole file goes in at once, so a later 0 from ogg_sync_pageout means the end, not a wait
  // for more bytes.
  explicit PageReader(std::string_view bytes) {
    ogg_sync_init(&state);
    const long size = static_cast<long>(bytes.size());
    if (char* buffer = ogg_sync_buffer(&state, size))
      ogg_sync_wrote(&state, static_cast<long>(bytes.copy(buffer, size)));
  }
  PageReader(const PageReader&) = delete;
  ~PageReader() { ogg_sync_clear(&state); }

  ogg_sync_state state;
};

/// Turns one stream's pages into packets, or its packets into pages.
struct Packer {
  explicit Packer(int serial) { ogg_stream_init(&state, serial); }
  Packer(const Packer&) = delete;
  ~Packer() { ogg_stream_clear(&state); }

  ogg_stream_state state;
};

void Unpack(Packer& packer, std::vector<std::string>& packets) {
  ogg_packet packet;
  // The result is 0 when another page is needed, and negative at a gap in the page sequence.
  while (const int result = ogg_stream_packetout(&packer.state, &packet)) {
    if (result < 0) throw std::runtime_error("a piece of it is missing");
    if (packets.size() == kMostPackets) throw std::runtime_error("it has too many frames");
    packets.emplace_back(Bytes(packet.packet, packet.bytes));
  }
}

struct Page {
  double order;
  std::string bytes;
};

/// Every stream's first page must come before all other pages, and all headers before any data.
constexpr double kFirstPageOrder = -2, kHeaderOrder = -1;

void Pack(const OggStream& stream, int serial, std::vector<Page>& pages) {
  Packer packer(serial);
  const auto add = [&](OggStream::Packet packet, bool isLast, double order, auto takePage) {
    ogg_packet view{.packet = reinterpret_cast<unsigned char*>(packet.bytes.data()),
                    .bytes = static_cast<long>(packet.bytes.size()),
                    .e_o_s = isLast,
                    .granulepos = packet.granule};
    ogg_stream_packetin(&packer.state, &view);
    // A packet need not fill a page. Pages come out when enough has gathered or the stream ends,
    // and take the time of the packet that completed them.
    for (ogg_page page; takePage(&packer.state, &page);) {
      pages.push_back(
          {order, std::string(Bytes(page.header, page.header_len)).append(Bytes(page.body, page.body_len))});
    }
  };
  // Flushing closes the page after each header, so that no header shares a page with data.
  for (const OggStream::Packet& header : stream.headers) {
    add(header, false, &header == &stream.headers.front() ? kFirstPageOrder : kHeaderOrder, ogg_stream_flush);
  }
  for (const OggStream::Packet& packet : stream.packets) {
    add(packet, &packet == &stream.packets.back(), packet.second, ogg_stream_pageout);
  }
}

}  // namespace

std::vector<std::string> ReadOggPackets(std::string_view bytes, std::string_view signature) {
  PageReader reader(bytes);
  std::optional<Packer> packer;
  std::vector<std::string> packets;
  ogg_page page;
  while (const int result = ogg_sync_pageout(&reader.state, &page)) {
    if (result < 0) throw std::runtime_error("it is damaged, or not an Ogg file");
    if (!packer && ogg_page_bos(&page) && Bytes(page.body, page.body_len).starts_with(signature)) {
      packer.emplace(ogg_page_serialno(&page));
    }
    // Pages with another serial number are refused by ogg_stream_pagein, which is how the other
    // streams drop out.
    const bool isOfOurStream = packer && ogg_stream_pagein(&packer->state, &page) == 0;
    if (!isOfOurStream) continue;
    Unpack(*packer, packets);
    if (ogg_page_eos(&page)) return packets;
  }
  throw std::runtime_error(packer ? "it is cut short" : "it is not of a known kind");
}

std::string WriteOgg(const std::vector<OggStream>& streams) {
  std::vector<Page> pages;
  int serial = 0;
  for (const OggStream& stream : streams) Pack(stream, ++serial, pages);
  // Must be stable, as pages of one stream may share an order and have to keep their sequence.
  // Orders -2, -1, 0.5 and -2, -1, 0.2 become -2, -2, -1, -1, 0.2, 0.5.
  std::ranges::stable_sort(pages, {}, &Page::order);
  std::string file;
  for (const Page& page : pages) file += page.bytes;
  return file;
}

}  // namespace engine
