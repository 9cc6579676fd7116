/*
 * Builds and runs the kit's full-screen page in code: leaderboard rows, the player's own line and
 * picture, fields for a name and a picture path, and a status line. Open builds the screen when
 * there is none, words it afresh and calls Refresh, which asks SocialBackend::Current() for the
 * board and the profile; the handlers write the answers into the widgets. Rename and UploadAvatar
 * send what the fields hold and report on the status line. The handlers hold a Ref to the panel
 * and test it, since the panel may be gone when an answer comes.
 */
#include "platform/social/panel/SocialPanel.h"

#include <map>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/io/ReadFile.h"
#include "platform/social/PictureDownload.h"
#include "platform/social/SocialBackend.h"
#include "platform/state/ProcessState.h"
#include "platform/text/Placeholders.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

constexpr Color kBackdrop{0.05f, 0.06f, 0.1f, 0.97f};
constexpr Color kField{0.16f, 0.18f, 0.26f, 1};
constexpr Color kButton{0.2f, 0.47f, 0.9f, 1};
constexpr Color kAccent{1.0f, 0.76f, 0.11f, 1};
constexpr int kSortingOrder = 900;  // above the game's screens
constexpr std::size_t kLargestAvatar = 256 * 1024;  // the server's cap

// A widget `size` reference pixels big, its centre `y` pixels below the top
// of the screen and `x` right of the middle.
GameObject* Widget(const std::string& name, GameObject& parent, float x, float y, Vector2 size) {
  GameObject* go = GameObject::Create(name, &parent.transform);
  auto* rt = go->AddComponent<RectTransform>();
  // Both anchors sit at the middle of the parent's top edge, so `sizeDelta` is the widget's full
  // size. The y is negated below because anchored positions grow upwards.
  rt->anchorMin = rt->anchorMax = {0.5f, 1};
  rt->pivot = {0.5f, 0.5f};
  rt->anchoredPosition = {x, -y};
  rt->sizeDelta = size;
  return go;
}

Text* Label(const std::string& name, GameObject& parent, float x, float y, Vector2 size, int fontSize,
            TextAnchor alignment = TextAnchor::MiddleLeft) {
  auto* text = Widget(name, parent, x, y, size)->AddComponent<Text>();
  text->fontSize = fontSize;
  text->alignment = alignment;
  // The text takes no taps, so they reach the button or field beneath it.
  text->raycastTarget = false;
  return text;
}

Button* CaptionButton(const std::string& name, GameObject& parent, const std::string& caption, float x, float y,
                      Vector2 size) {
  GameObject* go = Widget(name, parent, x, y, size);
  go->AddComponent<Image>()->color = kButton;
  // Half the height puts the label's centre on the button's: in a button 120 high it lies 60 below
  // the top edge.
  Text* text = Label("Text", *go, 0, size.y / 2, size, 52, TextAnchor::MiddleCenter);
  text->text = caption;
  text->bold = true;
  text->bestFit = true;  // a caption may be longer in another language
  return go->AddComponent<Button>();
}

// The kit's own English.
const std::map<std::string, std::string> kEnglish = {
    {"social.title", "Tarmacrush online"},
    {"social.leaderboard", "Leaderboard"},
    {"social.rename", "Rename"},
    {"social.picture", "Picture"},
    {"social.close", "Close"},
    {"social.loading", "Loading..."},
    {"social.offline", "Offline: {0}"},
    {"social.you", "You: {0}.   {1}"},
    {"social.no_score", "You have no score on the board yet"},
    {"social.type_name", "Type a name first"},
    {"social.saving", "Saving..."},
    {"social.not_saved", "Not saved: {0}"},
    {"social.type_path", "Type the path of a PNG picture first"},
    {"social.uploading", "Uploading..."},
    {"social.bad_picture", "Not saved: the file is not a PNG picture of at most 512 x 512 pixels"},
    {"social.picture_too_large", "Not saved: the picture is larger than 256 KiB"},
    {"social.unreachable", "Not saved: the server cannot be reached"},
    {"social.not_signed_in", "Not saved: you are not signed in yet"},
    {"social.picture_saved", "Picture saved"},
    {"social.picture_not_shown", "Picture saved; it could not be shown"},
};

InputField* Field(const std::string& name, GameObject& parent, float y, int characterLimit) {
  // The field spans -480 to 180 across, and the button beside it, 280 wide at 340, spans 200 to
  // 480, which leaves a gap of 20.
  GameObject* field = Widget(name, parent, -150, y, {660, 120});
  field->AddComponent<Image>()->color = kField;
  auto* input = field->AddComponent<InputField>();
  input->characterLimit = characterLimit;
  input->textComponent = Label("Text", *field, 0, 60, {620, 120}, 52);
  return input;
}

// A refused upload in words the player can act on.
std::string UploadRefusal(const Response& r) {
  // INVALID_IMAGE and PAYLOAD_TOO_LARGE come from the server, while NETWORK_ERROR and
  // NOT_SIGNED_IN are the kit's own. Other codes are shown as they are, for example "Not saved:
  // NOT_STARTED".
  const std::string code = r.error ? r.error->code : "";
  if (code == "INVALID_IMAGE") return SocialPanel::Say("social.bad_picture");
  if (code == "PAYLOAD_TOO_LARGE") return SocialPanel::Say("social.picture_too_large");
  if (code == "NETWORK_ERROR") return SocialPanel::Say("social.unreachable");
  if (code == "NOT_SIGNED_IN") return SocialPanel::Say("social.not_signed_in");
  return SocialPanel::Say("social.not_saved", {code.empty() ? std::string("no answer") : code});
}

std::string ScoreText(int32_t score) {
  std::ostringstream s;
  s << static_cast<float>(score);
  return s.str();
}

SocialPanel* Build() {
  GameObject* root = GameObject::Create("UnnyNetPanel");
  root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
  auto* rootRect = root->AddComponent<RectTransform>();
  // Anchored to opposite corners, the root stretches with the screen.
  rootRect->anchorMin = {0, 0};
  rootRect->anchorMax = {1, 1};
  auto* backdrop = root->AddComponent<Image>();  // also keeps taps from reaching the game
  backdrop->color = kBackdrop;
  auto* panel = root->AddComponent<SocialPanel>();
  DontDestroyOnLoad(root);

  panel->title = Label("UnnyNetTitle", *root, 0, 140, {960, 120}, 80, TextAnchor::MiddleCenter);
  panel->title->color = kAccent;
  panel->title->bold = true;
  for (int i = 0; i < SocialPanel::kRows; ++i) {
    // Rows are 100 apart and 90 high: row 0 is centred at 300, row 3 at 600.
    panel->rows.emplace_back(Label("UnnyNetRow" + std::to_string(i), *root, 0, 300 + 100.0f * i, {960, 90}, 52));
  }
  // The picture spans -480 to -380 and the player's line -360 to 480, so the two share a row and
  // keep to the same edges as the rows above.
  panel->avatar = Widget("UnnyNetAvatar", *root, -430, 1310, {100, 100})->AddComponent<Image>();
  panel->avatar->raycastTarget = false;
  panel->me = Label("UnnyNetMe", *root, 60, 1310, {840, 90}, 52);
  panel->me->color = kAccent;
  panel->me->bestFit = true;  // "You have no score on the board yet" is long

  panel->nameField = Field("UnnyNetNameField", *root, 1440, 24);
  // The buttons are built with empty captions; Open fills them each time the screen is shown.
  CaptionButton("UnnyNetRename", *root, "", 340, 1440, {280, 120})
      ->onClick.AddListener(panel, &SocialPanel::Rename);
  panel->avatarFile = Field("UnnyNetAvatarFile", *root, 1580, 4096);
  CaptionButton("UnnyNetUpload", *root, "", 340, 1580, {280, 120})
      ->onClick.AddListener(panel, &SocialPanel::UploadAvatar);

  panel->status = Label("UnnyNetStatus", *root, 0, 1700, {960, 90}, 40, TextAnchor::MiddleCenter);
  panel->status->wrap = true;
  CaptionButton("UnnyNetClose", *root, "", 0, 1820, {400, 110})->onClick.AddListener(panel, &SocialPanel::Close);
  return panel;
}

Ref<SocialPanel> shown;  // the screen, once built
const StaticValues statics{shown};

}  // namespace

SocialPanel::SocialPanel() {
  RegisterOperation("Close", &SocialPanel::Close);
  RegisterOperation("Rename", &SocialPanel::Rename);
  RegisterOperation("UploadAvatar", &SocialPanel::UploadAvatar);
  RegisterOperation("Refresh", &SocialPanel::Refresh);
}

// Looks in three places: the `texts` hook when set, then the kit's English, and at last the key
// itself, so a missing text shows up as its key. With the value NETWORK_ERROR, the English for
// "social.offline" reads "Offline: NETWORK_ERROR".
std::string SocialPanel::Say(const std::string& key, const std::vector<std::string>& values) {
  if (texts) {
    if (std::optional<std::string> said = texts(key, values)) return *said;
  }
  const auto english = kEnglish.find(key);
  return english == kEnglish.end() ? key : FillPlaceholders(english->second, values);
}

void SocialPanel::Open(Page page) {
  // The screen is kept between openings and built again only if there is none.
  if (!shown) shown = Build();
  shown->gameObject().SetActive(true);
  // In the language of the moment, which may have changed since the last opening.
  shown->title->text = Say(page == Page::Leaderboards ? "social.leaderboard" : "social.title");
  // The paths are made of the button names given in Build and the "Text" child that CaptionButton
  // adds. Renaming either means changing them here too, for the result of Find is used without a
  // test.
  constexpr const char* kCaptions[][2] = {
      {"UnnyNetRename/Text", "social.rename"}, {"UnnyNetUpload/Text", "social.picture"}, {"UnnyNetClose/Text", "social.close"}};
  for (const auto& [caption, key] : kCaptions) {
    shown->transform().Find(caption)->gameObject().GetComponent<Text>()->text = Say(key);
  }
  shown->Refresh();
}

// Hides the screen without destroying it, so answers still on their way are written to the hidden
// widgets.
void SocialPanel::Close() { gameObject().SetActive(false); }

void SocialPanel::Refresh() {
  // Set before the request, because a kit that is not ready runs the handler inside the call, and
  // the handler's text must be the one that stays.
  status->text = Say("social.loading");
  Ref<SocialPanel> self(this);
  SocialBackend::Current().GetLeaderboardScores(kLeaderboard, [self](const LeaderboardResponse& answer) {
    if (self) self->ShowBoard(answer);
  });
  // The two answers may come in either order. A failed profile request, such as one made before
  // sign-in, is passed over silently and the picture stays as it was; the status line speaks for
  // the board alone.
  SocialBackend::Current().GetPlayerPublicInfo([self](const PublicInfoResponse& info) {
    if (self && info.success && info.avatar_url) self->ShowAvatar(*info.avatar_url, false);
  });
}

void SocialPanel::ShowBoard(const LeaderboardResponse& answer) {
  // When offline the rows keep what they last showed, and only the status line changes.
  if (!answer.success) {
    status->text = Say("social.offline", {answer.error ? answer.error->code : std::string("no answer")});
    return;
  }
  status->text = "";
  const auto& records = answer.data.records;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Rows beyond the records are blanked, so a shorter board leaves nothing of a longer one: with
    // 3 records, rows 0 to 2 are filled. The number shown is the server's rank, not the row's
    // place.
    rows[i]->text = i < records.size() ? std::to_string(records[i].rank) + ".  " + records[i].display_name + "   " +
                                             ScoreText(records[i].score)
                                       : "";
  }
  // A rank of 0 means the player has no score on this board.
  me->text = answer.data.rank > 0
                 ? Say("social.you", {std::to_string(answer.data.rank), ScoreText(answer.data.score)})
                 : Say("social.no_score");
}

void SocialPanel::Rename() {
  const std::string name = nameField->text;
  if (name.empty()) {
    status->text = Say("social.type_name");
    return;
  }
  status->text = Say("social.saving");
  Ref<SocialPanel> self(this);
  SocialBackend::Current().ChangeName(name, [self](const Response& r) {
    if (!self) return;
    if (!r.success) {
      self->status->text = Say("social.not_saved", {r.error ? r.error->code : std::string("no answer")});
      return;
    }
    // The board is fetched again so that its rows show the new name; this also replaces the
    // "Saving..." text.
    self->Refresh();
  });
}

void SocialPanel::UploadAvatar() {
  const std::string file = avatarFile->text;
  if (file.empty()) {
    status->text = Say("social.type_path");
    return;
  }
  std::string why;
  // The file is read under the size cap before any request is made, so a file that cannot be used
  // is refused here, with the reader's own reason.
  std::optional<std::string> png = ReadFileAtMost(file, kLargestAvatar, why);
  if (!png) {
    status->text = Say("social.not_saved", {why});
    return;
  }
  status->text = Say("social.uploading");
  Ref<SocialPanel> self(this);
  SocialBackend::Current().SetAvatar(std::move(*png), [self](const AvatarResponse& r) {
    if (!self) return;
    if (!r.success) {
      self->status->text = UploadRefusal(r);
      return;
    }
    // The status stays at "Uploading..." while the stored picture is fetched back from the server;
    // ShowAvatar then gives the final word.
    self->ShowAvatar(r.avatar_url, true);
  });
}

void SocialPanel::ShowAvatar(const std::string& url, bool justSaved) {
  Ref<SocialPanel> self(this);
  StartCoroutine(DownloadPicture(url, avatar, [self, justSaved](bool shown) {
    // Here `shown` is the outcome of the download and hides the panel reference of the same name.
    // Only a fresh upload reports it; a picture loaded by Refresh leaves the status line alone.
    if (self && justSaved) self->status->text = Say(shown ? "social.picture_saved" : "social.picture_not_shown");
  }));
}

}  // namespace engine
