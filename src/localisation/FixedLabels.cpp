/*
 * Tells whether the car picker is on the default car; no picker yet, or no page, counts as no.
 */
#include "localisation/FixedLabels.h"

#include "platform/state/ProcessState.h"
#include "prefs/Keys.h"

namespace localisation {

namespace {
const engine::StaticValues statics{carPickerPage};
}  // namespace

bool CarPickerShowsTheFreeCar() {
  const std::optional<int> page = carPickerPage ? carPickerPage() : std::nullopt;
  return page && *page == prefs::keys::kDefaultCar;
}

}  // namespace localisation
