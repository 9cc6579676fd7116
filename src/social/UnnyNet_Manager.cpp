/*
 * Runs the social backend's example panel under its own development configuration and puts the
 * previous configuration back when the panel is destroyed. Start launches the kit and requests the
 * top places; a sign-in event requests the player's profile, and the leaders button requests the
 * full list. Each answer comes back through a callback to a handler that logs it and writes it
 * into rows, whose labels and avatar are found by child index. Pictures are loaded separately by
 * coroutines, so a row shows its text without waiting for its avatar.
 */
#include "social/UnnyNet_Manager.h"

#include <algorithm>

#include "platform/app/Settings.h"
#include "platform/log/Debug.h"
#include "platform/social/SocialBackend.h"
#include "platform/ui/Text.h"
#include "social/LeaderboardLog.h"
#include "social/UrlToImage.h"

using namespace engine;

namespace {

// Returns null when the row has too few children or the child carries no Text, so callers test the
// result. Index 2, for example, needs at least three children.
Text* LabelAt(GameObject& row, int child) {
  if (row.transform.childCount() <= child) return nullptr;
  return row.transform.GetChild(child).gameObject().GetComponent<Text>();
}

}  // namespace

// The development pair is read once, at construction; Start copies it into the configuration.
UnnyNet_Manager::UnnyNet_Manager()
    : _GameId(Settings::GetString("backend.devGameId", "")),
      _PublicKey(Settings::GetString("backend.devPublicKey", "")) {
  RegisterOperation("OpenUnnyNetClicked", &UnnyNet_Manager::OpenUnnyNetClicked);
  RegisterOperation("OpenLeaders", &UnnyNet_Manager::OpenLeaders);
  RegisterOperation("GetLeaders", &UnnyNet_Manager::GetLeaders);
  RegisterOperation("GetPlayer_Info", &UnnyNet_Manager::GetPlayer_Info);
  RegisterOperation("GetTop3Leaders", &UnnyNet_Manager::GetTop3Leaders);
}

void UnnyNet_Manager::Start() {
  UnnyNetConfig config;
  config.gameId = _GameId;
  config.publicKey = _PublicKey;
  config.onReady = social::LogStartUp;
  config.openAnimation = UnnyNetConfig::Edge::Left;
  config.environment = UnnyNetConfig::Environment::Development;
  config.openWithFade = true;
  config.defaultChannel = "general";
  SocialBackend& kit = SocialBackend::Current();
  // Has to be read before Start below, while the kit still reports the configuration this panel is
  // about to displace. OnDestroy needs it to undo the switch.
  replaced_ = kit.StartedWith();
  // Whoever started the kit before had its answer then, and may be gone by
  // the time this panel puts the kit back: the second answer is only logged.
  if (replaced_) replaced_->onReady = social::LogStartUp;
  kit.Start(config);

  if (m_OpenUnnyNetBtn) m_OpenUnnyNetBtn->onClick.AddListener(this, &UnnyNet_Manager::OpenUnnyNetClicked);
  if (m_LeadersGet) m_LeadersGet->onClick.AddListener(this, &UnnyNet_Manager::GetLeaders);

  // The handler is held by the kit and can outlive this panel, so it captures a Ref and tests it
  // instead of capturing a bare this. The other requests in this class do the same.
  Ref<UnnyNet_Manager> self(this);
  kit.onPlayerAuthorized = [self](const PlayerAuthorizedEvent& e) {
    Debug::Log("Player authorized: id = " + e.unny_id + "; name = " + e.name + ";");
    if (self) self->GetPlayer_Info();
  };
  GetTop3Leaders();
}

void UnnyNet_Manager::OnDestroy() {
  // When the kit had not been started before this panel, there is nothing to put back and the
  // panel's configuration stays.
  if (replaced_) SocialBackend::Current().Start(*replaced_);
}

void UnnyNet_Manager::OpenUnnyNetClicked() { SocialBackend::Current().OpenUnnyNet(); }

void UnnyNet_Manager::OpenLeaders() { SocialBackend::Current().OpenLeaderboards(); }

void UnnyNet_Manager::GetPlayer_Info() {
  Ref<UnnyNet_Manager> self(this);
  SocialBackend::Current().GetPlayerPublicInfo([self](const PublicInfoResponse& r) {
    if (self) self->PlayerPublicDataReceived(r);
  });
}

void UnnyNet_Manager::GetLeaders() {
  Ref<UnnyNet_Manager> self(this);
  SocialBackend::Current().GetLeaderboardScores(LB_Name, [self](const LeaderboardResponse& r) {
    if (self) self->ResponseReceivedLeaders(r);
  });
}

// Asks for the same board as GetLeaders; only the handler differs, and it is the handler that cuts
// the answer down to three.
void UnnyNet_Manager::GetTop3Leaders() {
  Ref<UnnyNet_Manager> self(this);
  SocialBackend::Current().GetLeaderboardScores(LB_Name, [self](const LeaderboardResponse& r) {
    if (self) self->ResponseReceivedTop3(r);
  });
}

void UnnyNet_Manager::ResponseReceivedTop3(const LeaderboardResponse& response) {
  if (!response.success) {
    social::LogFailedAnswer(response);
    return;
  }
  const auto& records = response.data.records;
  // The smallest of the three limits keeps both records[i] and Top3.at in range. With two records
  // and three slots, places is 2 and the third slot keeps what it showed.
  const size_t places = std::min({records.size(), Top3.size(), size_t{3}});
  for (size_t i = 0; i < places; ++i) {
    const LeaderboardRecord& r = records[i];
    Debug::Log(social::RecordLogLine(r));
    GetTop3(static_cast<int>(i), r.rank, r.display_name, r.score, r.avatar_url);
  }
}

void UnnyNet_Manager::ResponseReceivedLeaders(const LeaderboardResponse& response) {
  // A failed answer returns before the old rows are removed, so the list already on screen stays.
  if (!response.success) {
    social::LogFailedAnswer(response);
    return;
  }
  if (recordsHolder) {
    Transform& holder = recordsHolder->transform;
    // Clearing first keeps repeated requests from piling up rows. Walking upwards by index reaches
    // each child only as long as Destroy leaves the child list unchanged during the loop.
    for (int i = 0; i < holder.childCount(); ++i) Destroy(holder.GetChild(i).gameObject());
  }
  for (const LeaderboardRecord& r : response.data.records) {
    Debug::Log(social::RecordLogLine(r));
    FillRecord(0, r.rank, r.display_name, r.score, r.avatar_url);
  }
}

void UnnyNet_Manager::PlayerPublicDataReceived(const PublicInfoResponse& response) {
  if (!response.success) {
    ResponseReceived(response);
    return;
  }
  Debug::Log("My name is " + response.display_name + " ; avatar = " + response.avatar_url.value_or(""));
  // The profile is logged even when the scene has no own row to show it in.
  if (!MyRecord) return;
  if (Text* name = LabelAt(*MyRecord, 0)) name->text = response.display_name;
  UrlToImage(response.avatar_url, AvatarOf(*MyRecord));
}

void UnnyNet_Manager::ResponseReceived(const Response& response) {
  if (response.success) {
    Debug::Log("Success received!");
  } else {
    social::LogFailedAnswer(response);
  }
}

void UnnyNet_Manager::FillRecord(int, int32_t rank, const std::string& name, int32_t score,
                                 const std::optional<std::string>& avatarUrl) {
  // Without a template or a holder the record has been logged by the caller but gets no row.
  if (!newRecord || !recordsHolder) return;
  GameObject* row = Instantiate(*newRecord, &recordsHolder->transform);
  // Stretches the copy's height only: a row 110 high is drawn 132 high.
  row->transform.localScale = {1, 1.2f, 1};
  row->transform.localPosition = {0, 0, 0};
  SetRow(*row, rank, name, score);
  UrlToImage(avatarUrl, AvatarOf(*row));
}

void UnnyNet_Manager::GetTop3(int index, int32_t rank, const std::string& name, int32_t score,
                              const std::optional<std::string>& avatarUrl) {
  // The bounds-checked at throws for an index outside Top3; ResponseReceivedTop3 passes only
  // indexes below its limit. An unassigned slot is skipped, picture included.
  const Ref<GameObject>& slot = Top3.at(static_cast<size_t>(index));
  if (!slot) return;
  SetRow(*slot, rank, name, score);
  Top3UrlToImage(avatarUrl, index);
}

void UnnyNet_Manager::UrlToImage(const std::optional<std::string>& url, Ref<Image> target) {
  // The download runs as a coroutine of this component. The target can be null, since AvatarOf
  // returns null for a row without a picture.
  StartCoroutine(social::UrlToImage(url, target));
}

void UnnyNet_Manager::Top3UrlToImage(const std::optional<std::string>& url, int slot) {
  const Ref<GameObject>& row = Top3.at(static_cast<size_t>(slot));
  if (row) UrlToImage(url, AvatarOf(*row));
}

// Fills whichever labels the row has and skips the missing ones, so a row with only rank and name
// still works.
void UnnyNet_Manager::SetRow(GameObject& row, int32_t rank, const std::string& name, int32_t score) {
  if (Text* t = LabelAt(row, 0)) t->text = std::to_string(rank);
  if (Text* t = LabelAt(row, 1)) t->text = name;
  if (Text* t = LabelAt(row, 2)) t->text = social::FormatScore(score);
}

Ref<Image> UnnyNet_Manager::AvatarOf(GameObject& row) {
  // The avatar is the fourth child, so a row needs at least four children; with three or fewer the
  // result is null.
  if (row.transform.childCount() <= 3) return nullptr;
  return row.transform.GetChild(3).gameObject().GetComponent<Image>();
}
