#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "platform/json/records.h"

namespace platform {

void PrintTo(const Mend& mend, std::ostream* out) {
  *out << '"' << mend.place << "\": "
       << (mend.taken == Taken::Default   ? "Default"
           : mend.taken == Taken::Nearest ? "Nearest"
                                          : "Dropped");
}

namespace {

enum class Coin { None = -1, Gold = 2 };

struct Result {
  bool success = false;
  int errorCode = 7;
  BIND_FIELDS(success, errorCode)
};

struct Answer : Result {
  int64_t balance = 0;
  float share = 0;
  std::string name;
  std::vector<Result> history;
  std::map<Coin, bool> owned;
  std::optional<int> rank;
  std::shared_ptr<std::vector<int>> shared;
  BIND_BASE(Result)
  BIND_FIELDS(balance, share, name, history, owned, rank, shared)
};

TEST(JsonRecords, ARecordIsAFlatObjectThatReadsBackExactly) {
  const std::string text =
      R"({"success":true,"errorCode":-2147483648,"balance":9223372036854775807,"share":0.5,"name":"باشگاه \"۱\"\n",)"
      R"("history":[{"success":false,"errorCode":3}],"owned":{"-1":false,"2":true},"rank":null,"shared":[4]})";
  const Answer answer = ParseJson<Answer>(text).value();
  EXPECT_EQ(answer.balance, INT64_MAX);
  EXPECT_TRUE(answer.owned.at(Coin::Gold));
  EXPECT_EQ(ToJson(answer).Text(), text);
}

TEST(JsonRecords, UnknownKeysAreIgnoredAndMissingOnesKeepTheirInitialValue) {
  const Answer answer = ParseJson<Answer>(R"({"Success": true, "extra": [{}], "name": null, "share": 2})").value();
  EXPECT_FALSE(answer.success);
  EXPECT_EQ(answer.errorCode, 7);
  EXPECT_EQ(answer.share, 2);
}

TEST(JsonRecords, HostileInputGivesNothing) {
  const std::string hostile[] = {
      "",
      "null",
      "[]",
      "<html>503</html>",
      R"({"success": true} trailing)",
      std::string("{}\0x", 4),
      R"({"success": 1})",
      R"({"errorCode": "6"})",
      R"({"errorCode": 2147483648})",
      R"({"errorCode": 1.5})",
      R"({"balance": 9223372036854775808})",
      R"({"balance": 1e999})",
      R"({"share": 1e300})",
      R"({"name": 5})",
      "{\"name\": \"\xFF\"}",
      R"({"history": {}})",
      R"({"history": [{"errorCode": true}]})",
      R"({"owned": {"2x": true}})",
      R"({"owned": {"99999999999": true}})",
      R"({"extra": )" + std::string(500'000, '[') + std::string(500'000, ']') + "}",
  };
  for (const std::string& text : hostile) EXPECT_FALSE(ParseJson<Answer>(text)) << text.substr(0, 40);
}

// A save that an older or newer game, or a hand, wrote: one bad member costs that member alone, and the strict read
// and the lenient one agree on all that the strict one takes.
TEST(JsonRecords, MendingKeepsWhatCanBeReadAndSaysWhereAndWhatItTook) {
  using enum Taken;
  Answer fallback;
  fallback.name = "default";
  fallback.rank = 5;
  fallback.shared = std::make_shared<std::vector<int>>(std::vector{9, 9});
  const struct {
    std::string text;
    bool strictReads;
    std::vector<std::string> kept;  ///< What ToJson gives of the lenient result, and of the strict one if it reads.
    std::vector<Mend> mends;
  } cases[] = {
      {R"({"balance": 100.5, "errorCode": "42", "name": 7})",
       false,
       {R"("errorCode":42,"balance":100,"share":0.0,"name":"7")"},
       {{"errorCode", Nearest}, {"balance", Nearest}, {"name", Nearest}}},
      {R"({"balance": 1e308, "errorCode": 2147483648, "share": "x"})",
       false,
       {R"("errorCode":2147483647,"balance":9223372036854775807,"share":0.0,"name":"default")"},
       {{"errorCode", Nearest}, {"balance", Nearest}, {"share", Default}}},
      {R"({"balance": "-9223372036854775809", "errorCode": -1e12})",
       false,
       {R"("errorCode":-2147483648,"balance":-9223372036854775808)"},
       {{"errorCode", Nearest}, {"balance", Nearest}}},
      // Optional and shared fields keep what the fallback holds, unless something of their kind stands there.
      {R"({"rank": "x", "shared": "y", "name": "n"})",
       false,
       {R"("name":"n")", R"("rank":5,"shared":[9,9])"},
       {{"rank", Default}, {"shared", Default}}},
      {R"({"rank": "3", "shared": [1, "b", 2.5]})",
       false,
       {R"("rank":3,"shared":[1,2])"},
       {{"rank", Nearest}, {"shared.1", Dropped}, {"shared.2", Nearest}}},
      {R"({"rank": 4, "shared": [1]})", true, {R"("rank":4,"shared":[1])"}, {}},
      // Each dropped entry by its own place; an entry none of whose members fits is nothing of its kind.
      {R"({"history": [{"errorCode": true, "success": true}, "x", {"errorCode": "?"}, {"errorCode": 2}, "y"]})",
       false,
       {R"("history":[{"success":true,"errorCode":7},{"success":false,"errorCode":2}])"},
       {{"history.0.errorCode", Default}, {"history.1", Dropped}, {"history.2", Dropped}, {"history.4", Dropped}}},
      // A map's member is named by its position, never by its key, which may be a secret.
      {R"({"owned": {"2": "yes", "secret-1df40f1ced36": true, "-1": true}})",
       false,
       {R"("owned":{"-1":true})"},
       {{"owned.#0", Dropped}, {"owned.#1", Dropped}}},
      // Of two members with one name, the last counts and the other is not read at all.
      {R"({"name": 5, "name": "last", "owned": {"2": "x", "-1": false, "2": true, "-01": true}})",
       true,
       {R"("name":"last")", R"("owned":{"-1":true,"2":true})"},
       {}},
      {R"({"owned": {"2": true, "2": "x"}, "history": [{"errorCode": 1}], "history": [{"errorCode": 2}]})",
       false,
       {R"("history":[{"success":false,"errorCode":2}],"owned":{})"},
       {{"owned.#1", Dropped}}},
      // Nothing of the kind at all, or no member that fits, gives the fallback whole.
      {R"("a text")", false, {R"("name":"default","history":[],"owned":{},"rank":5,"shared":[9,9])"}, {{"", Default}}},
      {R"({"success": "yes", "balance": [1], "name": {"a": 1}})", false, {R"("name":"default")"}, {{"", Default}}},
      {R"({"name": "kept", "unknown": "x"})", true, {R"("name":"kept")"}, {}},
  };
  for (const auto& [text, strictReads, kept, mends] : cases) {
    SCOPED_TRACE(text);
    Mends told;
    const Answer mended = MendFromJson(*Json::Parse(text), fallback, told);
    for (const std::string& part : kept) EXPECT_THAT(ToJson(mended).Text(), testing::HasSubstr(part));
    EXPECT_EQ(told.Named(), mends);
    EXPECT_EQ(told.NothingRead(), (mends == std::vector<Mend>{{"", Default}}));

    const std::optional<Answer> strict = ParseJson<Answer>(text);
    ASSERT_EQ(strict.has_value(), strictReads);
    for (const std::string& part : strictReads ? kept : std::vector<std::string>{}) {
      EXPECT_THAT(ToJson(*strict).Text(), testing::HasSubstr(part));
    }
  }
}

TEST(JsonRecords, AWholeValueTakenAsTheNearestIsNotOneOfWhichNothingWasRead) {
  Mends told;
  EXPECT_EQ(MendFromJson(Json(1e10), 0, told), INT32_MAX);
  EXPECT_EQ(told.Named(), (std::vector<Mend>{{"", Taken::Nearest}}));
  EXPECT_FALSE(told.NothingRead());

  Mends none;
  EXPECT_EQ(MendFromJson<Coin>(Json(1.5), Coin::Gold, none), Coin::Gold) << "no member of an enumeration is near";
  EXPECT_TRUE(none.NothingRead());
}

// A value of any size costs a count and a few names, and is read at once.
TEST(JsonRecords, ManyBadEntriesAreCountedAndOnlyTheFirstNamed) {
  Json::Array entries(200'000, Json("x"));
  entries[1] = 3;
  Mends told(2);
  const auto list = MendFromJson(Json(std::move(entries)), std::vector<int>{}, told);
  EXPECT_EQ(list, std::vector<int>{3});
  EXPECT_EQ(told.Count(), 199'999u);
  EXPECT_EQ(told.Named(), (std::vector<Mend>{{"0", Taken::Dropped}, {"2", Taken::Dropped}}));
}

TEST(JsonRecords, WhatJsonCannotHoldIsStillWrittenAsJson) {
  Answer answer;
  answer.name = "cut \xD8";
  answer.share = NAN;
  const Answer read = ParseJson<Answer>(ToJson(answer).Text()).value();
  EXPECT_EQ(read.name, "cut \uFFFD");
  EXPECT_EQ(read.share, 0);
}

// The save is written every minute, and must read the same whatever wrote it.
TEST(JsonText, NumbersTextsAndRepeatedKeysAreWrittenOneWay) {
  const std::pair<Json, std::string> cases[] = {
      {0.5, "0.5"},
      {2.0, "2.0"},
      {-0.0, "-0.0"},
      {123.456, "123.456"},
      {1e14, "100000000000000.0"},
      {1e15, "1e+15"},
      {1e16, "1e+16"},
      {1.5e300, "1.5e+300"},
      {0.0001, "0.0001"},
      {0.00001, "1e-05"},
      {-1.25e-7, "-1.25e-07"},
      {0.1 + 0.2, "0.30000000000000004"},
      {INFINITY, "null"},
      {int64_t{INT64_MIN}, "-9223372036854775808"},
      {"\"\\\b\f\n\r\t\x01\x1f\x7f é ۱", R"("\"\\\b\f\n\r\t\u0001\u001f é ۱")"},
      {"\xC0\x80 \xED\xA0\x80 \xF4\x90\x80\x80", "\"\uFFFD\uFFFD \uFFFD\uFFFD\uFFFD \uFFFD\uFFFD\uFFFD\uFFFD\""},
      {Json::Object{{"a", 1}, {"b", Json::Array{true, Json(), Json::Object{}}}, {"a", 2}},
       R"({"a":2,"b":[true,null,{}]})"},
  };
  for (const auto& [json, text] : cases) EXPECT_EQ(json.Text(), text) << text;
}

}  // namespace
}  // namespace platform
