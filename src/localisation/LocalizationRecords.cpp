/*
 * Turns the localisation JSON into records in two steps: a parse bounded in size and depth, whose
 * error message becomes a runtime_error, and a conversion by nlohmann/json, which throws its own
 * exception when a member has the wrong type.
 */
#include "localisation/LocalizationRecords.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/json/BoundedJson.h"

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalizationItem, key, value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalizationData, items)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalizationLanguage, localizationData)

// The file is five levels deep (object, array, object, array, object).
constexpr engine::JsonLimits kLocalisationLimits{kLocalizationFileMaxBytes, 8};

LocalizationLanguage ParseLocalizationLanguage(const std::string& json) {
  std::string error;
  const auto parsed = engine::ParseBoundedJson(json, kLocalisationLimits, "the text", error);
  if (!parsed) throw std::runtime_error(error);
  return parsed->get<LocalizationLanguage>();
}
