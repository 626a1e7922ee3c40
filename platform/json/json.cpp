#include "platform/json/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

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

/// Whether the text is UTF-8 as the library reads it: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsWholeUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80                    ? 1
                       : lead >= 0xC2 && lead <= 0xDF ? 2
                       : lead >= 0xE0 && lead <= 0xEF ? 3
                       : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                      : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    const auto second = static_cast<unsigned char>(length > 1 ? text[i + 1] : 0x80);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F)) {
      return false;
    }
    i += length;
  }
  return true;
}

/// Writes compact text as the library does, without first copying the value into the library's own tree: the save is
/// written every minute of play, and that copy was most of what a save allocated. Of two shortest ways to write a
/// number, this takes the nearer one, where the library sometimes takes the other; both read back the same.
class Writer {
 public:
  explicit Writer(std::string& out) : out(out) {}

  void Write(const Json& json) {
    if (const auto* flag = json.As<bool>()) {
      out += *flag ? "true" : "false";
    } else if (const auto* whole = json.As<int64_t>()) {
      char digits[24];
      out.append(digits, std::to_chars(digits, std::end(digits), *whole).ptr);
    } else if (const auto* number = json.As<double>()) {
      WriteNumber(*number);
    } else if (const auto* text = json.As<std::string>()) {
      WriteText(*text);
    } else if (const auto* items = json.As<Json::Array>()) {
      out += '[';
      for (size_t i = 0; i < items->size(); ++i) {
        if (i > 0) out += ',';
        Write((*items)[i]);
      }
      out += ']';
    } else if (const auto* members = json.As<Json::Object>()) {
      WriteMembers(*members);
    } else {
      out += "null";
    }
  }

 private:
  /// A key that comes again keeps its first place and takes its last value.
  void WriteMembers(const Json::Object& members) {
    out += '{';
    bool isFirst = true;
    for (size_t i = 0; i < members.size(); ++i) {
      const std::string& key = members[i].first;
      const auto sameKey = [&key](const Json::Member& other) { return other.first == key; };
      if (std::any_of(members.begin(), members.begin() + static_cast<ptrdiff_t>(i), sameKey)) continue;
      if (!std::exchange(isFirst, false)) out += ',';
      WriteText(key);
      out += ':';
      Write(std::find_if(members.rbegin(), members.rend(), sameKey)->second);
    }
    out += '}';
  }

  void WriteText(const std::string& text) {
    if (!IsWholeUtf8(text)) {
      out += Library(text).dump(-1, ' ', false, Library::error_handler_t::replace);
      return;
    }
    out += '"';
    for (const char c : text) {
      switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
          if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char kHex[] = "0123456789abcdef";
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
          } else {
            out += c;
          }
      }
    }
    out += '"';
  }

  /// The shortest digits that read back the same; plain from 1e-4 to below 1e15, always with a point or an exponent.
  void WriteNumber(double number) {
    constexpr int kLowestPlain = -4, kHighestPlain = 15;
    if (!std::isfinite(number)) {
      out += "null";
      return;
    }
    if (std::signbit(number)) out += '-';
    if (number == 0) {
      out += "0.0";
      return;
    }
    char written[32];
    const char* end = std::to_chars(written, std::end(written), std::fabs(number), std::chars_format::scientific).ptr;
    const std::string_view scientific(written, end);
    const size_t e = scientific.find('e');
    std::string_view rest = scientific.substr(e + 1);
    const bool isNegative = rest.front() == '-';
    rest.remove_prefix(rest.front() == '-' || rest.front() == '+');
    int exponent = 0;
    std::from_chars(rest.data(), rest.data() + rest.size(), exponent);
    exponent = isNegative ? -exponent : exponent;

    char digits[24];
    int k = 0;
    for (const char c : scientific.substr(0, e)) {
      if (c != '.') digits[k++] = c;
    }
    const std::string_view all(digits, k);
    const int n = exponent + 1;  // Where the point goes in the digits.
    if (k <= n && n <= kHighestPlain) {
      out.append(all).append(n - k, '0').append(".0");
    } else if (0 < n && n <= kHighestPlain) {
      out.append(all.substr(0, n)).append(".").append(all.substr(n));
    } else if (kLowestPlain < n && n <= 0) {
      out.append("0.").append(-n, '0').append(all);
    } else {
      out += digits[0];
      if (k > 1) out.append(".").append(all.substr(1));
      out += 'e';
      out += n - 1 < 0 ? '-' : '+';
      const int magnitude = std::abs(n - 1);
      if (magnitude < 10) out += '0';
      char exponentDigits[8];
      out.append(exponentDigits, std::to_chars(exponentDigits, std::end(exponentDigits), magnitude).ptr);
    }
  }

  std::string& out;
};

}  // namespace

std::optional<Json> Json::Parse(std::string_view text) {
  // The parser would take a zero byte for the end, and accept whatever follows it.
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  Builder builder;
  if (!Library::sax_parse(text, &builder)) return std::nullopt;
  return std::move(builder.result);
}

std::string Json::Text(bool pretty) const {
  if (pretty) return ForLibrary(*this).dump(2, ' ', false, Library::error_handler_t::replace);
  std::string text;
  Writer(text).Write(*this);
  return text;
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

Json Json::Exchange(std::string_view key, Json member) {
  if (const Json* present = Find(key)) return std::exchange(*const_cast<Json*>(present), std::move(member));
  Set(key, std::move(member));
  return {};
}

bool Json::operator==(const Json& other) const { return value == other.value; }

}  // namespace platform
