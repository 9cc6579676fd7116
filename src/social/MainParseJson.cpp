/*
 * Finds the player's country through an HTTP look-up, matches it by name against a country table
 * and keeps the results in PlayerPrefs. Start loads the table before it starts a look-up, because
 * the Get...By... methods search that table. GetRequest runs as a coroutine and stores its results
 * only after the answer has been parsed and matched. When the table could not be loaded it stays
 * an empty array, and the searches return nullopt or "NotFound" instead of failing.
 */
#include "social/MainParseJson.h"

#include "platform/app/Settings.h"
#include "platform/http/HttpClient.h"
#include "platform/json/BoundedJson.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "prefs/Keys.h"

using namespace engine;
using nlohmann::json;
namespace keys = prefs::keys;

namespace {

constexpr const char* kTable = "ContreyFileJSON.json";
constexpr const char* kDefaultService = "http://127.0.0.1:48230";
constexpr const char* kNotFound = "NotFound";

// An absent member, a null and a value of another type all give nullopt, so callers need no type
// checks and get<std::string>() cannot throw on a wrong type.
std::optional<std::string> TextMember(const json& object, const std::string& member) {
  auto it = object.find(member);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

constexpr JsonLimits kTableLimits{1 << 20, 8};  // 249 countries take under 100 KB
constexpr JsonLimits kAnswerLimits{64 * 1024, 8};

// A service answer: a JSON object, or nothing.
std::optional<json> ParseAnswer(const std::string& body) {
  // The parser's message is dropped here; callers learn only that there is no usable object.
  std::string error;
  auto parsed = ParseBoundedJson(body, kAnswerLimits, "country look-up answer", error);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  return parsed;
}

}  // namespace

std::string MainParseJson::LookupAddress() {
  // Trailing slashes are stripped and one is put back, so a setting ending in "//", in "/" or in
  // no slash gives the same address.
  std::string base = Settings::GetString("iplookup.url", kDefaultService);
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/";
}

void MainParseJson::Awake() {
  Fullname_REGIONAL_BLOC_ArrayList = {"Europe", "The Caribbean",  "Africa",           "South America",  "Middle East",
                                      "Asia",   "Central America", "Northern America", "Eastern Europe", "Oceania"};
  // Sized from the name list, so the value at an index belongs to the name at that index: ten
  // names, ten zeros. Both lists are static, and assigning them resets them when another instance
  // wakes.
  Values_REGIONAL_BLOC_ArrayList.assign(Fullname_REGIONAL_BLOC_ArrayList.size(), 0);
}

void MainParseJson::Start() {
  std::string error;
  if (auto text = Resources::ReadText(kTable)) {
    auto table = ParseBoundedJson(*text, kTableLimits, kTable, error);
    if (table && table->is_array()) {
      jsonData_OrigenalFile = std::move(*table);
    } else {
      // `error` is empty when the text parsed but was no array, so that case gets its own message.
      Debug::LogError("MainParseJson: " + (error.empty() ? std::string(kTable) + " is not a JSON array" : error));
    }
  } else {
    Debug::LogError(std::string("MainParseJson: no country table at assets/") + kTable);
  }

  // The "true" default makes a start with nothing stored look the country up.
  if (PlayerPrefs::GetString(keys::CAllAPIForOnce, "true") == "true") StartCoroutine(GetRequest(LookupAddress()));
  // Compares the stored bloc with the copy made at an earlier start. After a look-up stores a new
  // bloc, the next Start finds a difference, updates the copy and looks up once more; if the same
  // bloc comes back, the Start after that finds them equal.
  if (PlayerPrefs::GetString(keys::NewPlayerRegionalBlocs) != PlayerPrefs::GetString(keys::PlayerRegionalBlocs)) {
    PlayerPrefs::SetString(keys::NewPlayerRegionalBlocs, PlayerPrefs::GetString(keys::PlayerRegionalBlocs));
    StartCoroutine(GetRequest(LookupAddress()));
  }
  // A country the table lacks, or one without a flag, stores an empty address over the previous
  // one.
  PlayerPrefs::SetString(keys::CountryFlagURL,
                         GetFlagByContryName(PlayerPrefs::GetString(keys::PlayerCountry)).value_or(""));
}

// The address is taken by value because a coroutine's reference parameter could dangle once the
// caller has gone on.
Routine MainParseJson::GetRequest(std::string address) {
  HttpCallPtr call = HttpClient::Get(address);
  co_await WaitUntil([c = call.get()] { return c->isDone(); });  // `call` keeps it alive
  const HttpResponse& r = call->response();
  // This return and the two below store no preferences, so CAllAPIForOnce keeps its value and a
  // later Start can try again.
  if (!r.answered() || r.status != 200) {
    Debug::LogWarning("MainParseJson: country look-up failed: " +
                      (r.answered() ? "HTTP " + std::to_string(r.status) : r.error));
    co_return;
  }
  Debug::Log(r.body);
  // Kept before parsing, so the text is there even when the answer turns out unreadable.
  Recived_GeoService = r.body;
  auto answer = ParseAnswer(r.body);
  const auto country = answer ? TextMember(*answer, "country") : std::nullopt;
  if (!country) {
    Debug::LogWarning("MainParseJson: the look-up's answer names no country");
    co_return;
  }
  jsonData_GeoService = *answer;
  const auto bloc = GetRegionalBlocsByContryName(*country, "name");
  if (!bloc) {
    Debug::LogWarning("MainParseJson: no regional bloc known for " + *country);
    co_return;
  }
  // Written only when both country and bloc are known, so the two stored values come from the same
  // answer.
  PlayerPrefs::SetString(keys::PlayerCountry, *country);
  PlayerPrefs::SetString(keys::PlayerRegionalBlocs, *bloc);
  PlayerPrefs::SetString(keys::CAllAPIForOnce, "false");
}

Routine MainParseJson::GetRequestFromGeoService(std::string address) {
  HttpCallPtr call = HttpClient::Get(address);
  co_await WaitUntil([c = call.get()] { return c->isDone(); });  // `call` keeps it alive
  const HttpResponse& r = call->response();
  if (!r.answered() || r.status != 200) {
    if (!r.answered()) Debug::LogWarning("MainParseJson: geolocation failed: " + r.error);
    // A failed call falls back to the IP look-up, which then stores the country by itself.
    StartCoroutine(GetRequest(LookupAddress()));
    co_return;
  }
  auto answer = ParseAnswer(r.body);
  if (!answer) co_return;
  jsonData_GeoService = *answer;
  const std::string calling = TextMember(*answer, "country_calling_code").value_or("");
  // Keeps what follows the first plus sign: "+44" becomes "44", and "44" stays as it is. The table
  // is searched for that bare form.
  const size_t plus = calling.find('+');
  const std::string code = plus == std::string::npos ? calling : calling.substr(plus + 1);
  const std::string name = GetInfoByCallingCodes(code, "name");
  const std::string region = GetInfoByCallingCodes(code, "region");
  // One missing value is enough to store both as not found; the stored bloc is left untouched.
  if (name == kNotFound || region == kNotFound) {
    PlayerPrefs::SetString(keys::PlayerCountry, keys::NotFound);
    PlayerPrefs::SetString(keys::PlayerRegion, keys::NotFound);
    co_return;
  }
  PlayerPrefs::SetString(keys::PlayerCountry, name);
  std::string bloc = GetRegionalBlocsByContryName(name, "name").value_or("");
  // A country without a named bloc is given its region instead, or an empty text when it has none.
  if (bloc.empty()) bloc = GetReagonByContryName(name).value_or("");
  PlayerPrefs::SetString(keys::PlayerRegionalBlocs, bloc);
}

// Exact, case-sensitive match; of two equal names the first in the table wins. The pointer leads
// into jsonData_OrigenalFile and is valid only until that table is changed.
const json* MainParseJson::CountryNamed(const std::string& name) const {
  for (const json& country : jsonData_OrigenalFile) {
    if (country.is_object() && TextMember(country, "name") == name) return &country;
  }
  return nullptr;
}

std::optional<std::string> MainParseJson::GetFlagByContryName(const std::string& name) const {
  const json* country = CountryNamed(name);
  return country ? TextMember(*country, "flag") : std::nullopt;
}

std::optional<std::string> MainParseJson::GetRegionalBlocsByContryName(const std::string& name,
                                                                       const std::string& kind) const {
  const json* country = CountryNamed(name);
  if (!country) return std::nullopt;
  auto blocs = country->find("regionalBlocs");
  // The order of the tests matters: element 0 may be read only once the member is known to be a
  // non-empty array. Only this first bloc is considered.
  if (blocs == country->end() || !blocs->is_array() || blocs->empty() || !(*blocs)[0].is_object()) return std::nullopt;
  return TextMember((*blocs)[0], kind == "acronym" ? "acronym" : "name");
}

std::optional<std::string> MainParseJson::GetReagonByContryName(const std::string& part) const {
  for (const json& country : jsonData_OrigenalFile) {
    if (!country.is_object()) continue;
    const auto name = TextMember(country, "name");
    // Containment lets the table's order decide: "Guinea" also matches "Equatorial Guinea" if that
    // comes first. An empty `part` matches the first country that has a name.
    if (name && name->find(part) != std::string::npos) return TextMember(country, "region");
  }
  return std::nullopt;
}

std::string MainParseJson::GetInfoByCallingCodes(const std::string& code, const std::string& member) const {
  for (const json& country : jsonData_OrigenalFile) {
    if (!country.is_object()) continue;
    auto codes = country.find("callingCodes");
    if (codes == country.end() || !codes->is_array() || codes->empty() || !(*codes)[0].is_string()) continue;
    // Countries sharing a first code are not told apart: the first in the table answers, and if it
    // lacks the member the search still ends, with "NotFound".
    if ((*codes)[0].get<std::string>() != code) continue;
    return TextMember(country, member).value_or(kNotFound);
  }
  return kNotFound;
}
