#include "localisation/LocalizationRecords.h"

#include <nlohmann/json.hpp>

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalizationItem, key, value)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalizationData, items)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalizationLanguage, localizationData)

LocalizationLanguage ParseLocalizationLanguage(const std::string& json) {
  return nlohmann::json::parse(json).get<LocalizationLanguage>();
}
