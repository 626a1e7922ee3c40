/*
 * Fills one news row and switches it between a folded and an open state. Initialize stores the
 * item and ends in Close, which decides from the text length what shows; Open and Close both
 * finish with FitButtons. A click flips the state first and raises OnClick after, so a listener
 * lays out the row's new size.
 */
#include "online/news/news_item_reference.h"

#include "engine/ui/label.h"
#include "framework/device/keslin_android_helper.h"

namespace pelmora {

// Each character counts once, at its first byte: a two-byte "é" gives 1, a four-byte emoji gives
// 2.
int NewsItemReference::Utf16Length(std::string_view utf8) {
  int units = 0;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) == 0x80) continue;  // A continuation byte.
    units += byte >= 0xF0 ? 2 : 1;        // Four-byte characters are a surrogate pair.
  }
  return units;
}

std::string NewsItemReference::Summary(std::string_view description) {
  constexpr int kSummaryCharacters = 56;
  // Counts bytes but moves on by whole characters, so that the cut does not fall inside a UTF-8
  // sequence.
  size_t end = 0;
  for (int characters = 0; end < description.size() && characters < kSummaryCharacters; ++characters) {
    ++end;
    while (end < description.size() && (static_cast<unsigned char>(description[end]) & 0xC0) == 0x80) ++end;
  }
  if (end >= description.size()) return std::string(description);
  // The cut moves back to a space only in the second half: with end at 56, a last space at 50 cuts
  // there, while one at 20 would lose too much text, and the word is split instead.
  const size_t space = description.rfind(' ', end);
  if (space != std::string_view::npos && space > end / 2) end = space;
  // Trailing spaces and full stops go, so that the ellipsis does not follow a dot.
  std::string_view start = description.substr(0, end);
  while (!start.empty() && (start.back() == ' ' || start.back() == '.')) start.remove_suffix(1);
  return std::string(start) + "…";
}

void NewsItemReference::Initialize(const NewsItem& item, bool isNew) {
  currentNewsItem = item;
  newNewsObject->SetActive(isNew);
  titleText->SetText(item.title);
  okButtonText->SetText(item.actionText);
  summaryDescriptionText->SetText(Summary(item.description));
  descriptionText->SetText(item.description);
  if (!item.banner_wide.empty()) {
    thumbnailImageObject->SetActive(false);
    thumbnailObject->SetActive(true);
    thumbnailLoadingObject->SetActive(true);
    picture.Load(*this, item.banner_wide, thumbnailImage, thumbnailImageObject, thumbnailLoadingObject);
  } else {
    thumbnailObject->SetActive(false);
  }
  Close();
}

// A description of exactly kFoldLength units is short enough to show whole.
void NewsItemReference::Close() {
  open = false;
  const int length = Utf16Length(currentNewsItem.description);
  const bool folds = length > kFoldLength;
  summaryDescriptionObject->SetActive(folds);
  moreButtonObject->SetActive(folds);
  descriptionObject->SetActive(!folds && length > 0);
  okButtonObject->SetActive(!folds && !currentNewsItem.actionLink.empty());
  FitButtons();
}

void NewsItemReference::FitButtons() {
  // Reads the buttons' states back, so both must be set before this runs.
  if (Object* line = okButtonObject->Parent())
    line->SetActive(okButtonObject->IsActive() || moreButtonObject->IsActive());
}

void NewsItemReference::Open() {
  open = true;
  summaryDescriptionObject->SetActive(false);
  moreButtonObject->SetActive(false);
  descriptionObject->SetActive(!currentNewsItem.description.empty());
  okButtonObject->SetActive(!currentNewsItem.actionLink.empty());
  FitButtons();
}

void NewsItemReference::OnClickNews() {
  if (open) {
    Close();
  } else {
    Open();
  }
  OnClick.Raise();
}

void NewsItemReference::OnClickOk() { KeslinAndroidHelper::instance->OpenWebPage(currentNewsItem.actionLink); }

}  // namespace pelmora
