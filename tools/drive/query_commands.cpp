/*
 * Answers questions about the running game and checks expectations against it. A key is resolved
 * to a Json from the last answer, from the state object or from a target in the scene, whose
 * variant a visitor converts. The get command shows such a target's value; expect compares what it
 * resolved with the wanted value and throws a Failure when the comparison does not hold.
 */
#include <fmt/core.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/data/scenes.h"
#include "engine/ui/label.h"
#include "engine/ui/text_input.h"
#include "online/server/server_manager.h"
#include "tools/drive/commands.h"
#include "tools/drive/driver.h"
#include "tools/drive/game_state.h"
#include "tools/drive/targets.h"

namespace drive {
namespace {

// The spaces are part of each operator: they keep " < " from matching inside " <= ", and let a key
// or value hold such signs unspaced.
constexpr std::string_view kOperators[] = {" == ", " != ", " <= ", " >= ", " < ", " > ", " ~ "};

/// With the digits that it was written with: 0.1, not 0.10000000149.
Json FromFloat(float number) { return ParseNumber(fmt::format("{}", number)).value_or(NAN); }

/// Turns each kind of field into its answer.
struct ToJson {
  Json operator()(std::monostate) const { throw Failure("that field holds nothing that can be shown"); }
  Json operator()(std::string_view name) const { return name; }
  Json operator()(float* number) const { return FromFloat(*number); }
  Json operator()(engine::Vec2* v) const { return Json::Array{FromFloat(v->x), FromFloat(v->y)}; }
  Json operator()(engine::Vec3* v) const { return Json::Array{FromFloat(v->x), FromFloat(v->y), FromFloat(v->z)}; }
  Json operator()(engine::Color* c) const {
    return Json::Array{FromFloat(c->r), FromFloat(c->g), FromFloat(c->b), FromFloat(c->a)};
  }
  // Takes pointers to the other field types. Overload resolution prefers the non-template
  // functions on an equal match, so floats, vectors and colors keep their short digits.
  template <class T>
  Json operator()(T* plain) const {
    return *plain;
  }

  // The list must not be empty; FindTarget hands out lists of exactly one object. A null reference
  // answers false.
  Json operator()(const std::vector<engine::Object*>& objects) const {
    const engine::Object* object = objects.front();
    if (!object) return false;
    if (const auto* label = object->TryGet<engine::Label>()) return label->Text();
    if (const auto* input = object->TryGet<engine::TextInput>()) return input->Text();
    return object->IsActiveInScene();
  }
};

Json State(const Driver& driver) {
  Json::Object state{{"scene", engine::Service<engine::Scenes>().CurrentName()},
                     {"time", engine::Time().Now()},
                     {"timeScale", FromFloat(engine::Time().Scale())},
                     {"locale", engine::EnumName(engine::Service<engine::Localization>().Selected())},
                     {"regionBound", pelmora::ServerManager::LocalIp->iran},
                     {"errors", engine::log::ErrorCount()}};
  AddGameState(state);
  driver.events.AddTo(state);
  state.emplace_back("longestStall", driver.stalls.LongestSeconds());
  return state;
}

Json ValueOf(std::string_view target) { return std::visit(ToJson(), FindTarget(target)); }

constexpr std::string_view kLastAnswer = "answer.";

/// `answer.store.USER_ID`: a member of the last answer, through objects by name and lists by position from 0.
Json InLastAnswer(const Driver& driver, std::string_view path) {
  const Json* value = &driver.lastAnswer;
  // For store.0.id the steps span 0 to 5, 6 to 7 and 8 to 10; start then becomes 11, past the size
  // of 10, and the loop ends.
  for (size_t start = 0; value && start <= path.size();) {
    const size_t end = std::min(path.find('.', start), path.size());
    const std::string_view step = path.substr(start, end - start);
    const auto* items = value->As<Json::Array>();
    const std::optional<double> position = ParseNumber(step);
    // Only a whole number within the list is a position. An object's member named 0 is still found
    // by name, since items is null there.
    const bool isEntry = items && position && *position >= 0 && *position < static_cast<double>(items->size()) &&
                         *position == std::floor(*position);
    value = isEntry ? &(*items)[static_cast<size_t>(*position)] : value->Find(step);
    start = end + 1;
  }
  if (!value) throw Failure(fmt::format("the last answer has no {}", path));
  return *value;
}

/// A label's text counts as the number that it spells. Long, so that every 64-bit count is exact.
std::optional<long double> AsNumber(const Json& value) {
  if (const auto* whole = value.As<int64_t>()) return *whole;
  if (const auto* number = value.As<double>()) return *number;
  const auto* text = value.As<std::string>();
  return text ? ParseNumber(*text) : std::nullopt;
}

bool Holds(const Json& actual, std::string_view op, const Json& wanted) {
  const auto a = AsNumber(actual), b = AsNumber(wanted);
  // A wanted value in quotes asks for text: a label reading 12 equals both 12 and "12", but it
  // equals 12.0 only without the quotes.
  const bool areNumbers = a && b && !wanted.As<std::string>();
  if (op == "~") {
    // A text that holds another: a log line among others, or a name with a number in it.
    return actual.Text().find(wanted.As<std::string>() ? *wanted.As<std::string>() : wanted.Text()) !=
           std::string::npos;
  }
  if (op == "==" || op == "!=") return (areNumbers ? *a == *b : actual == wanted) == (op == "==");
  if (!areNumbers) throw Failure(fmt::format("{} and {} are not both numbers", actual.Text(), wanted.Text()));
  // Equal numbers pass only for <= and >=. Otherwise 3 >= 5 compares true with false and fails,
  // while 7 > 5 compares false with false and holds.
  return *a == *b ? op.ends_with('=') : (*a < *b) == op.starts_with('<');
}

Json Expect(Driver& driver, Arguments& arguments) {
  const std::string_view line = arguments.Rest();
  std::string_view op = kOperators[0];
  // Picks the operator that stands first in the line, so "a == b < c" is split at ==. An absent
  // one is at npos, the largest size_t, and loses to one that is present.
  for (const std::string_view each : kOperators) op = line.find(each) < line.find(op) ? each : op;
  const size_t at = line.find(op);
  if (at == line.npos) throw Failure("write it as: expect KEY OP VALUE, with one of == != < <= > >= ~");

  const std::string_view key = Arguments(line.substr(0, at)).Rest(),
                         text = Arguments(line.substr(at + op.size())).Rest();
  const Json state = State(driver);
  // A state key wins over a target of the same name; only a key found in neither place is searched
  // for among the objects.
  const Json actual = key.starts_with(kLastAnswer) ? InLastAnswer(driver, key.substr(kLastAnswer.size()))
                      : state.Find(key)            ? *state.Find(key)
                                                   : ValueOf(key);
  // Text that does not parse as JSON, such as a bare word, is taken as a string, so "expect locale
  // == fa" needs no quotes.
  if (!Holds(actual, Arguments(op).Rest(), Json::Parse(text).value_or(text))) {
    throw Failure(fmt::format("expected {}, but it is {}", line, actual.Text()));
  }
  return {};
}

}  // namespace

void AddQueryCommands(Driver& driver) {
  driver.Add("state", [](Driver& driver, Arguments& arguments) {
    arguments.End();
    return State(driver);
  });
  driver.Add("get", [](Driver&, Arguments& arguments) { return Json::Object{{"value", ValueOf(arguments.Rest())}}; });
  driver.Add("expect", Expect);
}

}  // namespace drive
