#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementMark = 0xFFFD;

/// Whatever is not valid UTF-8 becomes replacement marks.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
