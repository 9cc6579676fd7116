/*
 * Fills three name labels and pictures from the first records of the board and copies a changed
 * player name to the PlayerName labels. Start sets the two backend handlers before it sends its
 * requests. The records come back to ResponseReceivedTop3, which passes each place to GetTop3; the
 * profile answer is only logged. Standard exceptions end in Guarded, separately for each place, so
 * a failure in one does not stop the next.
 */
#include "social/Top3_Manager.h"

#include <algorithm>
#include <exception>

#include "platform/log/Debug.h"
#include "platform/social/SocialBackend.h"
#include "social/GuestName.h"
#include "social/LeaderboardLog.h"
#include "social/UrlToImage.h"

using namespace engine;

namespace {

// Where the character starting at byte `i` ends: UTF-8 lead bytes give the
// length; a stray continuation byte counts as one character.
size_t NextCharacter(const std::string& text, size_t i) {
  // The cast matters where char is signed: bytes from 0x80 up would be negative and count as one.
  // A lead byte of 0xD9, used for Arabic, gives 2, and the min below keeps a cut-off sequence
  // inside the text.
  const auto lead = static_cast<unsigned char>(text[i]);
  const size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return std::min(text.size(), i + length);
}

}  // namespace

Top3_Manager::Top3_Manager() {
  RegisterOperation("OpenUnnyNetLeaderboard", &Top3_Manager::OpenUnnyNetLeaderboard);
  RegisterOperation("OpenLeaders", &Top3_Manager::OpenLeaders);
  RegisterOperation("GetTop3Leaders", &Top3_Manager::GetTop3Leaders);
  RegisterOperation("GetPlayer_Info", &Top3_Manager::GetPlayer_Info);
}

template <class Step>
void Top3_Manager::Guarded(Step step) {
  try {
    step();
  } catch (const std::exception& e) {
    Debug::LogError(std::string("Kelm Top3_Manager") + e.what());
  }
}

std::string Top3_Manager::ShortName(const std::string& name) {
  size_t end = 0;
  // `end` moves by whole characters: "Jonathan" stops at byte 6 and gives "Jonath ..", while six
  // two-byte letters stop at byte 12. An empty name gives only " ..".
  for (size_t shown = 0; shown < kShownCharacters && end < name.size(); ++shown) end = NextCharacter(name, end);
  return name.substr(0, end) + " ..";
}

void Top3_Manager::Awake() {
  if (!inst) inst = this;
}

void Top3_Manager::Start() {
  Guarded([&] {
    Debug::Log("Top3_Manager");
    social::GetRandomName(social::kTop3GuestNumberBelow);
    SocialBackend& kit = SocialBackend::Current();
    Ref<Top3_Manager> self(this);
    // The event is logged even when the panel is gone; only the profile request depends on `self`.
    kit.onPlayerAuthorized = [self](const PlayerAuthorizedEvent& e) {
      Debug::Log("Player authorized: id = " + e.unny_id + "; name = " + e.name + ";");
      if (self) self->GetPlayer_Info();
    };
    kit.onPlayerNameChanged = [self](const std::string& name) {
      Debug::Log("Player changed name to " + name);
      if (!self) return;
      // Labels left unset in the scene are skipped.
      for (const Ref<Text>& label : self->PlayerName) {
        if (label) label->text = name;
      }
    };
    GetTop3Leaders();
    GetPlayer_Info();
  });
}

void Top3_Manager::GetTop3Leaders() {
  Guarded([&] {
    Ref<Top3_Manager> self(this);
    SocialBackend::Current().GetLeaderboardScores(Leaderboard_Name, [self](const LeaderboardResponse& r) {
      if (self) self->ResponseReceivedTop3(r);
    });
  });
}

void Top3_Manager::GetPlayer_Info() {
  Guarded([] {
    // Captures nothing, since the answer is only logged and touches no member; no Ref is needed
    // here.
    SocialBackend::Current().GetPlayerPublicInfo([](const PublicInfoResponse& r) {
      if (r.success) {
        Debug::Log("My name is " + r.display_name + " ; avatar = " + r.avatar_url.value_or(""));
      } else {
        social::LogFailedAnswer(r);
      }
    });
  });
}

void Top3_Manager::OpenUnnyNetLeaderboard() {
  Guarded([] {
    SocialBackend::Current().OpenUnnyNet();
    SocialBackend::Current().OpenLeaderboards();
  });
}

void Top3_Manager::OpenLeaders() {
  Guarded([] { SocialBackend::Current().OpenLeaderboards(); });
}

void Top3_Manager::ResponseReceivedTop3(const LeaderboardResponse& response) {
  if (!response.success) {
    social::LogFailedAnswer(response);
    return;
  }
  const auto& records = response.data.records;
  // Both bounds are needed: a board with two records ends after index 1.
  for (size_t i = 0; i < 3 && i < records.size(); ++i) {
    Guarded([&] {
      const LeaderboardRecord& r = records[i];
      Debug::Log(social::RecordLogLine(r));
      GetTop3(static_cast<int>(i), r.rank, r.display_name, r.score, r.avatar_url);
    });
  }
}

void Top3_Manager::GetTop3(int index, int32_t, const std::string& name, int32_t,
                           const std::optional<std::string>& avatarUrl) {
  Debug::Log("GetTop3" + std::to_string(index));
  // at() throws when the scene supplies fewer labels than places, and the Guarded around this call
  // logs it. The name is set before the picture, so a missing picture entry still leaves the name
  // shown.
  const Ref<Text>& label = Top3Names.at(static_cast<size_t>(index));
  if (label) label->text = ShortName(name);
  Top3UrlToImage(avatarUrl, index);
}

void Top3_Manager::Top3UrlToImage(const std::optional<std::string>& url, int index) {
  StartCoroutine(social::UrlToImage(url, Top3_Images.at(static_cast<size_t>(index))));
}
