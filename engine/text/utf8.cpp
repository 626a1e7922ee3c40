/*
 * Turns UTF-8 into characters and back; both ways use one table of the least character for each
 * length.
 */
#include "engine/text/utf8.h"

#include <bit>

namespace engine {
namespace {

/// The least character that needs 1, 2, 3 and 4 bytes, and the first that is too large.
constexpr char32_t kLeastOfLength[] = {0, 0x80, 0x800, 0x10000, 0x110000};

// Takes one character off the front of a text that must not be empty. At least one byte goes each
// time, which lets DecodeUtf8 end.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementMark;
  char32_t character = lead & 0x7F >> length;
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit stays, to start the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementMark;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
  // Refuses a character spelt with more bytes than it needs: C0 80 gives 0, below the 0x80 where
  // two bytes begin.
  const bool fitsLength = character >= kLeastOfLength[length - 1] && character < kLeastOfLength[length];
  return fitsLength && !isSurrogate ? character : kReplacementMark;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  characters.reserve(text.size());
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) {
    int following = 0;
    while (following < 3 && character >= kLeastOfLength[following + 1]) ++following;
    // The cast below keeps the low byte: for two following bytes 0x3FE0 becomes 0xE0.
    const unsigned lead = following > 0 ? 0xFF80 >> following : 0;
    bytes += static_cast<char>(lead | character >> 6 * following);
    while (following-- > 0) bytes += static_cast<char>(0x80 | (character >> 6 * following & 0x3F));
  }
  return bytes;
}

}  // namespace engine
