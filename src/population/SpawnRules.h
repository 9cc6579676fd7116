#pragma once
// Rules the spawners of the road share.
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "population/SpwonItemPositions.h"

namespace spawn_rules {

// Every scene but the online race draws its own spawns; the race takes the
// shared draws of its master. (Outside a room nothing would ever arrive, so
// a single-player scene on the shared path would place nothing.)
bool DrawsLocally();
// The run is being driven: "IsGameOverHappened" is exactly "false".
bool RunIsDriving();
// The spawn points that are lanes of the road as it is now: all of them on
// four lanes; on three lanes the last one lies on the left lane again, so
// it is left out.
int LanesOfTheRoad(const SpwonItemPositions& points);
// A spawn point drawn uniformly out of the road's lanes (traffic's first
// car, coins, speed-ups and obstacles).
int LaneLeavingOutTheLast(const SpwonItemPositions& points);
// A spawn point drawn uniformly out of all of them.
int AnyLane(const SpwonItemPositions& points);
// World position of spawn point `lane`.
engine::Vector3 SpawnPoint(const SpwonItemPositions& points, int lane);
// Entry `index` of a spawner's templates; throws std::out_of_range naming
// the spawner for an index it does not have (a stale hand-over value).
const engine::GameObject& TemplateAt(const std::vector<engine::Ref<engine::GameObject>>& templates, int index,
                                     const std::string& spawner);

}  // namespace spawn_rules
