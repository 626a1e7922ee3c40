#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "platform/json/records.h"

namespace platform {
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

// A save that an older or newer game, or a hand, wrote: one bad member costs that member alone.
TEST(JsonRecords, MendingKeepsWhatCanBeReadAndSaysWhereItTookANearestOrADefault) {
  Answer fallback;
  fallback.name = "default";
  const struct {
    const char* text;
    const char* kept;  ///< What ToJson gives of the result: the members that this case is about.
    std::vector<std::string> mends;
  } cases[] = {
      {R"({"balance": 100.5, "errorCode": "42", "name": 7})",
       R"("errorCode":42,"balance":100,"share":0.0,"name":"7")",
       {"errorCode", "balance", "name"}},
      {R"({"balance": 1e308, "errorCode": 2147483648, "share": "x"})",
       R"("errorCode":2147483647,"balance":9223372036854775807,"share":0.0,"name":"default")",
       {"errorCode", "balance", "share"}},
      {R"({"balance": "-9223372036854775809", "errorCode": -1e12})",
       R"("errorCode":-2147483648,"balance":-9223372036854775808,"share":0.0,"name":"default")",
       {"errorCode", "balance"}},
      {R"({"success": "yes", "balance": [1], "name": {"a": 1}})",
       R"("success":false,"errorCode":7,"balance":0,)",
       {"success", "balance", "name"}},
      {R"({"history": [{"errorCode": true}, "x", {"errorCode": 2}]})",
       R"("history":[{"success":false,"errorCode":7},{"success":false,"errorCode":2}])",
       {"history.0.errorCode", "history.1"}},
      {R"({"owned": {"2": "yes", "2x": true, "-1": true}, "rank": "3"})",
       R"("owned":{"-1":true},"rank":3)",
       {"owned.2", "owned.2x", "rank"}},
      {R"({"owned": {"3": true}, "history": 5})", R"("history":[],"owned":{"3":true})", {"history"}},
  };
  for (const auto& [text, kept, mends] : cases) {
    std::vector<std::string> places;
    const Answer mended = MendFromJson(*Json::Parse(text), fallback, places);
    EXPECT_THAT(ToJson(mended).Text(), testing::HasSubstr(kept)) << text;
    EXPECT_EQ(places, mends) << text;
  }

  // Nothing of the kind at all gives the fallback whole; what FromJson reads needs no mending.
  std::vector<std::string> places;
  EXPECT_EQ(MendFromJson(Json("a text"), fallback, places).name, "default");
  EXPECT_EQ(places, std::vector<std::string>{""});
  places.clear();
  EXPECT_EQ(MendFromJson(*Json::Parse(R"({"name": "kept"})"), fallback, places).name, "kept");
  EXPECT_THAT(places, testing::IsEmpty());
  EXPECT_EQ(MendFromJson<Coin>(Json(1.5), Coin::Gold, places), Coin::Gold) << "no member of an enumeration is near";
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
