#pragma once
// Country and region detection: asks the IP look-up service (setting
// iplookup.url, its root path) for the player's country, finds the country
// in the shipped table "ContreyFileJSON" (assets/ContreyFileJSON.json) and
// stores the country, its first regional bloc and its flag address.
//
// "CAllAPIForOnce" turns "false" only once a look-up has succeeded (it used
// to turn "false" before the first look-up ran, so a first start without
// network never looked the country up again).
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"

class MainParseJson : public engine::Script<MainParseJson> {
 public:
  nlohmann::json jsonData_OrigenalFile = nlohmann::json::array();  // the country table
  nlohmann::json jsonData_GeoService;                               // the last service answer
  static inline std::string Recived_GeoService;                    // its text
  static inline std::vector<std::string> Fullname_REGIONAL_BLOC_ArrayList;
  static inline std::vector<int64_t> Values_REGIONAL_BLOC_ArrayList;

  void Awake() override;
  void Start() override;

  engine::Routine GetRequest(std::string address);
  // The calling-code service's look-up; not started by the game.
  engine::Routine GetRequestFromGeoService(std::string address);

  std::optional<std::string> GetFlagByContryName(const std::string& name) const;
  // kind "acronym": the first bloc's acronym; anything else: its name.
  std::optional<std::string> GetRegionalBlocsByContryName(const std::string& name, const std::string& kind) const;
  // "region" of the first country whose name contains `part`.
  std::optional<std::string> GetReagonByContryName(const std::string& part) const;
  // The member `member` of the country whose first calling code is `code`,
  // or "NotFound".
  std::string GetInfoByCallingCodes(const std::string& code, const std::string& member) const;

  // The IP look-up service's address (its root path).
  static std::string LookupAddress();

 private:
  const nlohmann::json* CountryNamed(const std::string& name) const;
  static inline const engine::StaticValues statics_{Recived_GeoService, Fullname_REGIONAL_BLOC_ArrayList,
                                                    Values_REGIONAL_BLOC_ArrayList};
};
