#include "platform/json/json.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

using Library = nlohmann::ordered_json;

/// Builds a value from the parser's events, and stops the parser where the text nests too deeply.
class Builder final : public nlohmann::json_sax<Library> {
 public:
  Json result;

  bool null() override { return Add({}); }
  bool boolean(bool flag) override { return Add(flag); }
  bool number_integer(int64_t whole) override { return Add(whole); }
  bool number_unsigned(uint64_t whole) override {
    return Add(std::in_range<int64_t>(whole) ? Json(static_cast<int64_t>(whole)) : Json(static_cast<double>(whole)));
  }
  bool number_float(double number, const std::string&) override { return Add(number); }
  bool string(std::string& text) override { return Add(std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(); }
  bool start_array(size_t) override { return Open(); }
  bool end_object() override { return Add(Close().members); }
  bool end_array() override { return Add(Close().items); }
  bool key(std::string& name) override {
    open.back().members.emplace_back(std::move(name), Json());
    return true;
  }
  bool parse_error(size_t, const std::string&, const Library::exception&) override { return false; }

 private:
  /// An array or object whose end has not been read yet. A value always follows its key, so members mean an object.
  struct Unfinished {
    Json::Array items;
    Json::Object members;
  };

  bool Open() {
    open.emplace_back();
    return open.size() <= Json::kDeepest;
  }

  Unfinished Close() {
    Unfinished last = std::move(open.back());
    open.pop_back();
    return last;
  }

  bool Add(Json value) {
    if (open.empty()) {
      result = std::move(value);
    } else if (open.back().members.empty()) {
      open.back().items.push_back(std::move(value));
    } else {
      open.back().members.back().second = std::move(value);
    }
    return true;
  }

  std::vector<Unfinished> open;
};

Library ForLibrary(const Json& json) {
  if (const auto* flag = json.As<bool>()) return *flag;
  if (const auto* whole = json.As<int64_t>()) return *whole;
  if (const auto* number = json.As<double>()) return *number;
  if (const auto* text = json.As<std::string>()) return *text;
  Library result;
  if (const auto* items = json.As<Json::Array>()) {
    result = Library::array();
    for (const Json& item : *items) result.push_back(ForLibrary(item));
  } else if (const auto* members = json.As<Json::Object>()) {
    result = Library::object();
    for (const auto& [key, member] : *members) result[key] = ForLibrary(member);
  }
  return result;
}

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
  // The parser would take a zero byte for the end, and accept whatever follows it.
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  Builder builder;
  if (!Library::sax_parse(text, &builder)) return std::nullopt;
  return std::move(builder.result);
}

std::string Json::Text(bool pretty) const {
  return ForLibrary(*this).dump(pretty ? 2 : -1, ' ', false, Library::error_handler_t::replace);
}

const Json* Json::Find(std::string_view key) const {
  const Object* members = As<Object>();
  for (size_t i = members ? members->size() : 0; i-- > 0;) {
    if ((*members)[i].first == key) return &(*members)[i].second;
  }
  return nullptr;
}

void Json::Set(std::string_view key, Json member) {
  if (const Json* present = Find(key)) {
    *const_cast<Json*>(present) = std::move(member);
    return;
  }
  if (!As<Object>()) value.emplace<Object>();
  std::get<Object>(value).emplace_back(key, std::move(member));
}

void Json::Erase(std::string_view key) {
  if (Object* members = std::get_if<Object>(&value)) {
    std::erase_if(*members, [key](const Member& member) { return member.first == key; });
  }
}

bool Json::operator==(const Json& other) const { return value == other.value; }

}  // namespace platform
