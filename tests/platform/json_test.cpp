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
