/*
 * Tests the news: the badge and the pop-up at the start, the marks and folding of rows in the
 * dialog, and odd or empty lists. Start() scripts the list and plays the scene, and the same
 * answer serves the dialog's later request unless a test replaces it. Two stored preferences
 * remember how far the player has read and which pop-up was shown, so a test that needs an earlier
 * state writes it before Start().
 */
#include "engine/ui/label.h"
#include "online/news/news_dialog.h"
#include "online/news/news_item_reference.h"
#include "online/news/news_manager.h"
#include "online/news/news_pop_up.h"
#include "online/server/server_manager.h"
#include "tests/online/online_stage.h"

namespace pelmora {
namespace {

/// A text as a JSON string's inside.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      escaped += '\\';
      escaped += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      escaped += fmt::format("\\u{:04x}", c);
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string Item(int id, int isPopup, const std::string& title = "خبر", const std::string& banner = "",
                 const std::string& description = "متن") {
  // Title and description are escaped but the banner is not, so a banner must hold no quote or
  // backslash.
  return fmt::format(R"({{"id": {}, "title": "{}", "description": "{}", "banner_wide": "{}", "banner_full": "{}",
                         "actionLink": "https://example.com/", "actionText": "برو", "isPopup": {}}})",
                     id, Escaped(title), Escaped(description), banner, banner, isPopup);
}

/// The game scene in the region-bound edition, whose quiet news read at the start gets `items`.
struct News : test::OnlineStage {
  void Start(const std::vector<std::string>& items) {
    ServerManager::LocalIp->iran = true;
    std::string list;
    for (const std::string& item : items) list += (list.empty() ? "" : ",") + item;
    server.AnswerWith({.body = R"({"success": true, "errorCode": 0, "newsList": [)" + list + "]}"});
    WalletStage::Play();
    Await();
  }

  // The default of -1 tells a key that was never written from a stored 0.
  int Preference(std::string_view key) { return device.preferences.GetInt(key, -1); }
  bool Shows(std::string_view path) { return Find(path).IsActiveInScene(); }
  bool Badge() { return Shows("/Canvas/Main/Hud/Menu/News/Badge"); }
  NewsDialog& Dialog() { return Find<NewsDialog>("/News"); }
  bool PopUp() { return Shows("/News Pop Up/Dialog"); }
};

TEST_F(News, TheBadgeAndOnePopUpTellOfNewerItemsUntilTheDialogOpens) {
  // Items up to id 5 count as read, which leaves 7 and 6 as news.
  device.preferences.SetInt(NewsManager::CheckNewNewsKey, 5);
  Start({Item(3, 0), Item(7, 1, "هفت"), Item(6, 1)});
  EXPECT_TRUE(Badge());
  ASSERT_TRUE(PopUp());
  EXPECT_EQ(Find<engine::Label>("/News Pop Up/Dialog/Panel/Title").Text(), "هفت");  // The first in list order.
  EXPECT_EQ(Preference(NewsManager::CheckNewPopUpNewsKey), 7);
  Find<NewsPopUp>("/News Pop Up").OnClickClose();

  Find<NewsManager>("/Managers/News").OnClickOpenDialog();
  Await();
  EXPECT_FALSE(Badge());
  // The stored id moves up to the highest in the list, 7.
  EXPECT_EQ(Preference(NewsManager::CheckNewNewsKey), 7);
  EXPECT_EQ(Preference(NewsManager::CheckNewPopUpNewsKey), 7);
  std::vector<bool> marks;
  for (const Ref<NewsItemReference>& row : Dialog().Rows())
    marks.push_back(row->Self().Find("Heading/New")->IsActive());
  // The marks still follow the old value of 5, although the preference already says 7: item 3 is
  // unmarked, 7 and 6 are marked.
  EXPECT_EQ(marks, (std::vector<bool>{false, true, true}));
}

TEST_F(News, OnlyADescriptionOverSeventyUnitsOpensFolded) {
  std::string persian;
  for (int i = 0; i < 35; ++i) persian += "ب";  // 35 units in 70 bytes.
  // The length is counted in UTF-16 units, not bytes or characters. The fourth text has 70 units
  // in 140 bytes and stays whole; the fifth has 70 characters, but its emoji takes two units,
  // which makes 71.
  Start({Item(1, 0, "", "", std::string(69, 'a')), Item(2, 0, "", "", std::string(70, 'a')),
         Item(3, 0, "", "", std::string(71, 'a')), Item(4, 0, "", "", persian + persian),
         Item(5, 0, "", "", std::string(69, 'a') + "\U0001F600")});
  Find<NewsManager>("/Managers/News").OnClickOpenDialog();
  Await();
  std::vector<bool> folded, whole;
  for (const Ref<NewsItemReference>& row : Dialog().Rows()) {
    folded.push_back(row->Self().Find("Buttons/More")->IsActive());
    whole.push_back(row->Self().Find("Buttons/Ok")->IsActive() && row->Self().Find("Description")->IsActive());
  }
  EXPECT_EQ(folded, (std::vector<bool>{false, false, true, false, true}));
  EXPECT_EQ(whole, (std::vector<bool>{true, true, false, true, false}));
  // A click unfolds the row: More gives way to Ok.
  Dialog().Rows()[2]->OnClickNews();
  EXPECT_FALSE(Dialog().Rows()[2]->Self().Find("Buttons/More")->IsActive());
  EXPECT_TRUE(Dialog().Rows()[2]->Self().Find("Buttons/Ok")->IsActive());
}

TEST_F(News, TheStartThatRegisteredThePlayerShowsTheBadgeButNoPopUp) {
  *ServerManager::firstLogin = true;
  Start({Item(1, 1)});
  *ServerManager::firstLogin = false;
  EXPECT_TRUE(Badge());
  EXPECT_FALSE(PopUp());
  // Nothing is recorded for a pop-up that was not shown.
  EXPECT_EQ(Preference(NewsManager::CheckNewPopUpNewsKey), -1);
}

TEST_F(News, HostileTextsALongListAndBrokenPicturesLeaveAUsableDialog) {
  const std::string hostile[] = {
      "",
      std::string(3000, 'W'),
      "\U0001F600\U0001F4AA",
      "\u202Eمعکوس\u202C\u200F",
      "{0} {} %s %n $news.title",
      "\x01\x02\t\r",
      "\" یک \\ دو",
  };
  std::vector<std::string> items;
  for (int id = 1; id <= 240; ++id) {
    const std::string& text = hostile[id % std::size(hostile)];
    // Neither kind of banner yields a picture: odd ids ask for a missing file, even ids give text
    // that is no address.
    items.push_back(Item(id, 0, text, id % 2 ? "/missing.png" : "not an address"));
  }
  Start(items);
  Find<NewsManager>("/Managers/News").OnClickOpenDialog();
  Await();
  RunSeconds(1);
  ASSERT_EQ(Dialog().Rows().size(), 240u);
  EXPECT_TRUE(Shows("/News/Dialog/Panel/Close"));
  for (size_t i = 0; i < std::size(hostile); ++i) {
    const NewsItemReference& row = *Dialog().Rows()[i];
    // Row i holds id i + 1, hence the shift; the seventh row wraps round to the empty title.
    EXPECT_EQ(row.Self().Find("Heading/Title")->Get<engine::Label>().Text(), hostile[(i + 1) % std::size(hostile)]);
    EXPECT_TRUE(row.Self().Find("Thumbnail/Loading")->IsActive());  // A picture that did not come keeps its mark.
    EXPECT_FALSE(row.Self().Find("Thumbnail/Picture")->IsActive());
  }
  Dialog().CloseDialog();
  EXPECT_FALSE(Shows("/News/Dialog"));

  server.AnswerWith({.body = R"({"success": true, "errorCode": 0, "newsList": []})"});
  Find<NewsManager>("/Managers/News").OnClickOpenDialog();
  Await();
  // The 240 rows of the previous opening must be gone, not merely hidden behind the empty notice.
  EXPECT_TRUE(Dialog().Rows().empty());
  EXPECT_TRUE(Shows("/News/Dialog/Panel/Empty"));
}

}  // namespace
}  // namespace pelmora
