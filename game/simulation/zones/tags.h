#pragma once

#include <string_view>

namespace pelmora {

/// What a walker's object is tagged with, for triggers to tell them apart.
namespace tags {

inline constexpr std::string_view kPlayer = "Player";
inline constexpr std::string_view kCustomer = "Customer";
inline constexpr std::string_view kSpecialCustomer = "SpecialCustomer";
inline constexpr std::string_view kWorker = "Worker";
inline constexpr std::string_view kRobber = "Robber";

constexpr bool IsWalker(std::string_view tag) {
  return tag == kPlayer || tag == kCustomer || tag == kSpecialCustomer || tag == kWorker || tag == kRobber;
}

}  // namespace tags

}  // namespace pelmora
