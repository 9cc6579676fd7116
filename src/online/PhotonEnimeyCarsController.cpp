/*
 * Carries the road's spawns from the room's master to the other phone. On the master, a Call_RPC_
 * method logs the spawn and sends its values; on the other phone the matching handler checks the
 * sender and the values, stores them under preference keys and has the spawner place the item. Two
 * of the messages serve several kinds of item without naming the kind, so each side counts them
 * with its own MasterTickOrder. ClearMailbox zeroes the keys between races.
 */
#include "online/PhotonEnimeyCarsController.h"

#include <cmath>
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/rooms/RoomClient.h"
#include "population/EnergySpawnerNew.h"
#include "population/Enimey_SpawnerMode2.h"
#include "population/FuelCanSpawner.h"
#include "population/ObstaclesSpawner.h"
#include "population/SpawnCollectedCoinsAndPowerups.h"
#include "population/SpawnRules.h"
#include "prefs/Keys.h"

using namespace engine;
namespace keys = prefs::keys;

namespace {

// Positions beyond this are off the road (the road is about 7 units wide).
constexpr float kRoadHalfWidth = 6;
// The keys the handlers below write. A key added to a handler belongs in one of these two lists as
// well, or its value from one race is still there in the next.
constexpr const char* kFloatKeys[] = {keys::EnimeCarPosition, keys::EnimeCarPositionTWO, keys::EnimeCarPositionTWO__X,
                                      keys::FixAndEnergyPositions, keys::CollectedCoinsAndSpeedUpPositions,
                                      keys::ObstaclesPosition};
constexpr const char* kIntKeys[] = {keys::EnimeCarNumber,    keys::EnimeCarNumberTWO, keys::FulePosition,
                                    keys::FuleNumber,        keys::BarrelCanPosition, keys::BarrelCanNumber,
                                    keys::ObstaclesNumber};

// Both edges count as road: 6 and -6 pass, 6.1 does not. Infinity and not-a-number are refused.
bool OnTheRoad(float x) { return std::isfinite(x) && std::fabs(x) <= kRoadHalfWidth; }
template <class List>
bool Has(const List& list, int index) {
  // Refuses a negative index as well as one past the end: a list of 3 takes 0 to 2, and an empty
  // list takes nothing.
  return index >= 0 && static_cast<size_t>(index) < list.size();
}

std::string Values(std::initializer_list<float> values) {
  std::ostringstream out;
  for (float v : values) out << ' ' << v;
  return out.str();
}

void LogSpawn(const char* kind, const std::string& values) { Debug::Log(std::string("Shared spawn: ") + kind + values); }

// The place in this list is the index Next returns: 0 for the energy can, 1 for the repair kit.
// The spawner must exist by now, and at() throws if the scene data holds fewer than two delays.
// Both phones must build the same list, or they would name the same message differently.
MasterTickOrder EnergyOrder() {
  const std::vector<float>& delays = EnergySpawnerNew::inst->StartInstantiateObjects;
  return MasterTickOrder({{delays.at(0), EnergySpawnerNew::kEnergyCanPeriod},
                          {delays.at(1), EnergySpawnerNew::kRepairKitPeriod}});
}

MasterTickOrder CoinOrder() {
  using Spawner = SpawnCollectedCoinsAndPowerups;
  const std::vector<float>& delays = Spawner::inst->StartInstantiateObjects;
  // In the order the spawner registers its timers: coin, speed-up, coin shape.
  return MasterTickOrder({{delays.at(0), Spawner::kCoinPeriod},
                          {delays.at(1), Spawner::kSpeedUpPeriod},
                          {delays.at(2), Spawner::kCoinShapePeriod}});
}

// Places in the lists that CoinOrder and EnergyOrder build; reordering a list means changing these
// too. The timers without a constant, the coin shape and the repair kit, are what remains when no
// other matches.
constexpr int kCoinTimer = 0, kSpeedUpTimer = 1;
constexpr int kEnergyCanTimer = 0;

}  // namespace

// Each phone creates one of these objects, so a phone also holds a copy of the other's. Only its
// own becomes inst and the outlet for the spawners' messages; the copy returns here and just
// serves its handlers.
void PhotonEnimeyCarsController::Start() {
  if (!PV->isMine()) return;
  inst = this;
  OnlineSpawns::Messages = this;
}

// The handlers are in place from creation: a message may arrive in the
// frame the copy is made.
void PhotonEnimeyCarsController::Awake() {
  PV = gameObject().GetComponent<NetworkView>();
  const struct {
    const char* name;
    void (PhotonEnimeyCarsController::*handler)(const RpcArgs&);
  } messages[] = {
      {"RPC_SetEnimeyCarPositions", &PhotonEnimeyCarsController::RPC_SetEnimeyCarPositions},
      {"RPC_SetEnimeyCarPositionsTWO", &PhotonEnimeyCarsController::RPC_SetEnimeyCarPositionsTWO},
      {"RPC_SetFulePosition", &PhotonEnimeyCarsController::RPC_SetFulePosition},
      {"RPC_SetBarrelCanPosition", &PhotonEnimeyCarsController::RPC_SetBarrelCanPosition},
      {"RPC_SetFixAndEnergyPositions", &PhotonEnimeyCarsController::RPC_SetFixAndEnergyPositions},
      {"RPC_Call_RPC_SetCollectedCoinsAndSpeedUpPositions",
       &PhotonEnimeyCarsController::RPC_Call_RPC_SetCollectedCoinsAndSpeedUpPositions},
      {"RPC_SetObstaclesPositions", &PhotonEnimeyCarsController::RPC_SetObstaclesPositions},
  };
  for (const auto& m : messages) {
    // The member pointer is copied into the lambda because the table is a local that is gone when
    // Awake returns. The lambda also keeps this, so the object has to live as long as its view can
    // deliver messages.
    PV->RegisterRpc(m.name, [this, handler = m.handler](const RpcArgs& args) { (this->*handler)(args); });
  }
}

// Static, because MultiplayerGameController calls it in Awake, before this race's object exists.
// The transaction object lives to the end of the function and so spans all the writes.
void PhotonEnimeyCarsController::ClearMailbox() {
  PlayerPrefs::Transaction clearing;
  for (const char* key : kFloatKeys) PlayerPrefs::SetFloat(key, 0);
  for (const char* key : kIntKeys) PlayerPrefs::SetInt(key, 0);
}

void PhotonEnimeyCarsController::Send(const std::string& method, NetValues args) {
  // Others leaves out the sender, so the master does not get its own spawn back.
  PV->RPC(method, RpcTarget::Others, std::move(args));
}

// Each call uses up one tick, so it must be made once per message and no more. The order is built
// at the first call, not in Start, because it reads the delays from the live spawner.
const char* PhotonEnimeyCarsController::EnergyKind(std::optional<MasterTickOrder>& order) {
  if (!order) order = EnergyOrder();
  return order->Next() == kEnergyCanTimer ? "EnergyCan" : "RepairKit";
}

// Works like EnergyKind, with three timers: whatever is neither the speed-up nor the coin is the
// coin shape.
const char* PhotonEnimeyCarsController::CoinKind(std::optional<MasterTickOrder>& order) {
  if (!order) order = CoinOrder();
  const int timer = order->Next();
  return timer == kSpeedUpTimer ? "SpeedUp" : timer == kCoinTimer ? "Coin" : "CoinShape";
}

// ---- the master's side ----

void PhotonEnimeyCarsController::Call_RPC_SetEnimeyCarPositions(float x, int carTemplate) {
  Debug::Log("EnimeCarPosition" + Values({x}) + "//EnimeCarnumber" + std::to_string(carTemplate));
  LogSpawn("Car", Values({x, float(carTemplate)}));
  // The handler reads the values by position, so their order here and there must agree: x at 0,
  // the template at 1. Widening the float to a double loses nothing.
  Send("RPC_SetEnimeyCarPositions", {double{x}, std::int64_t{carTemplate}});
}

void PhotonEnimeyCarsController::Call_RPC_SetEnimeyCarPositionsTWO(float firstX, int firstCarTemplate, float secondX) {
  Debug::Log("EnimeCarPositionTWO" + Values({firstX}) + "//EnimeCarnumber" + std::to_string(firstCarTemplate));
  // Only the first car's template travels; for the second car there is just its x.
  LogSpawn("CarPair", Values({firstX, float(firstCarTemplate), secondX}));
  Send("RPC_SetEnimeyCarPositionsTWO", {double{firstX}, std::int64_t{firstCarTemplate}, double{secondX}});
}

void PhotonEnimeyCarsController::Call_RPC_SetCollectedCoinsAndSpeedUpPositions(float x) {
  // The kind is worked out for the log alone. The message carries only x, and the receiver does
  // its own count.
  LogSpawn(CoinKind(sentCoins_), Values({x}));
  Send("RPC_Call_RPC_SetCollectedCoinsAndSpeedUpPositions", {double{x}});
}

void PhotonEnimeyCarsController::Call_RPC_SetObstaclesPositions(float x, int obstacleTemplate) {
  LogSpawn("Obstacle", Values({x, float(obstacleTemplate)}));
  Send("RPC_SetObstaclesPositions", {double{x}, std::int64_t{obstacleTemplate}});
}

void PhotonEnimeyCarsController::Call_RPC_SetFixAndEnergyPositions(float x) {
  LogSpawn(EnergyKind(sentEnergy_), Values({x}));
  Send("RPC_SetFixAndEnergyPositions", {double{x}});
}

void PhotonEnimeyCarsController::Call_RPC_SetFulePositions(int lane, int canTemplate) {
  // Lane and template are indices into the spawner's lists, not coordinates, so both phones need
  // the same scene data.
  LogSpawn("FuelCan", Values({float(lane), float(canTemplate)}));
  Send("RPC_SetFulePosition", {std::int64_t{lane}, std::int64_t{canTemplate}});
}

void PhotonEnimeyCarsController::Call_RPC_SetBarrelCanPositions(int lane, int canTemplate) {
  LogSpawn("Barrel", Values({float(lane), float(canTemplate)}));
  Send("RPC_SetBarrelCanPosition", {std::int64_t{lane}, std::int64_t{canTemplate}});
}

// ---- the other phone's side ----

bool PhotonEnimeyCarsController::FromTheMaster(const RpcArgs& args, const char* message) const {
  // Passes only if the sender is marked as master in the current player list and this phone is not
  // the master itself. Outside a room there is no list to look in, so every message is refused.
  const CurrentRoom* room = RoomClient::currentRoom();
  bool fromMaster = false;
  if (room) {
    for (const NetPlayer& p : room->players) fromMaster |= p.actorNumber == args.sender() && p.isMasterClient;
  }
  if (fromMaster && !RoomClient::IsMasterClient()) return true;
  Debug::LogWarning(std::string("Ignored ") + message + " from player " + std::to_string(args.sender()) +
                    ", who is not the master");
  return false;
}

namespace {
// Returns nothing, so a handler can log and leave in one statement with return Refuse(...).
void Refuse(const char* message, const std::string& why) {
  Debug::LogWarning(std::string("Ignored ") + message + ": " + why);
}
}  // namespace

// The handlers share one order: check the sender, find the spawner, check the values, store them,
// then place the item if the run is being driven. Nothing is stored before the checks pass, so a
// refused message leaves the keys as they were.
void PhotonEnimeyCarsController::RPC_SetEnimeyCarPositions(const RpcArgs& args) {
  if (!FromTheMaster(args, "RPC_SetEnimeyCarPositions")) return;
  const float x = args.Float(0);
  const int car = args.Int(1);
  Enimey_SpawnerMode2* spawner = Enimey_SpawnerMode2::ES.get();
  if (!spawner) return;  // the race is over: its road was cleared
  if (!OnTheRoad(x) || !Has(spawner->Cars_Enimey, car)) {
    return Refuse("RPC_SetEnimeyCarPositions", "x" + Values({x}) + ", car " + std::to_string(car));
  }
  Debug::Log("------------------RPC_SetEnimeyCarPositions-------------" + Values({x}) + "///" + std::to_string(car));
  // SpawnCarContinues takes no arguments, so the values must be under their keys before it is
  // called.
  PlayerPrefs::SetFloat(keys::EnimeCarPosition, x);
  PlayerPrefs::SetInt(keys::EnimeCarNumber, car);
  // While the run is not being driven the values stay stored but nothing is placed, and no spawn
  // is logged.
  if (!spawn_rules::RunIsDriving()) return;
  LogSpawn("Car", Values({x, float(car)}));
  // A scope object that lasts until the handler returns, so the spawner call runs inside it. It
  // needs its name: an unnamed temporary would end on this line.
  OnlineSpawns::ReceivedSpawn placing;
  spawner->SpawnCarContinues();
}

void PhotonEnimeyCarsController::RPC_SetEnimeyCarPositionsTWO(const RpcArgs& args) {
  if (!FromTheMaster(args, "RPC_SetEnimeyCarPositionsTWO")) return;
  const float x = args.Float(0);
  const int car = args.Int(1);
  const float secondX = args.Float(2);
  Enimey_SpawnerMode2* spawner = Enimey_SpawnerMode2::ES.get();
  if (!spawner) return;  // the race is over: its road was cleared
  // Both positions have to be on the road. If either is off it, neither car is placed.
  if (!OnTheRoad(x) || !OnTheRoad(secondX) || !Has(spawner->Cars_Enimey, car)) {
    return Refuse("RPC_SetEnimeyCarPositionsTWO", "x" + Values({x, secondX}) + ", car " + std::to_string(car));
  }
  Debug::Log("------------------RPC_SetEnimeyCarPositions-------------" + Values({x}) + "///" + std::to_string(car));
  PlayerPrefs::SetFloat(keys::EnimeCarPositionTWO, x);
  PlayerPrefs::SetInt(keys::EnimeCarNumberTWO, car);
  PlayerPrefs::SetFloat(keys::EnimeCarPositionTWO__X, secondX);
  if (!spawn_rules::RunIsDriving()) return;
  LogSpawn("CarPair", Values({x, float(car), secondX}));
  OnlineSpawns::ReceivedSpawn placing;
  spawner->SpawonRatio();
}

void PhotonEnimeyCarsController::RPC_SetFulePosition(const RpcArgs& args) {
  if (!FromTheMaster(args, "RPC_SetFulePosition")) return;
  const int lane = args.Int(0);
  const int can = args.Int(1);
  FuelCanSpawner* spawner = FuelCanSpawner::inst.get();
  if (!spawner) return;  // the race is over: its road was cleared
  // The spawner will use both numbers as indices, so they are held to its lists: with three lanes,
  // 2 passes and 3 is refused.
  if (!Has(spawner->spawn_positions_X, lane) || !Has(spawner->Fuel_Can_Extra, can)) {
    return Refuse("RPC_SetFulePosition", std::to_string(lane) + ", " + std::to_string(can));
  }
  PlayerPrefs::SetInt(keys::FulePosition, lane);
  PlayerPrefs::SetInt(keys::FuleNumber, can);
  if (!spawn_rules::RunIsDriving()) return;
  LogSpawn("FuelCan", Values({float(lane), float(can)}));
  OnlineSpawns::ReceivedSpawn placing;
  spawner->InstantiateFuleCan();
}

void PhotonEnimeyCarsController::RPC_SetBarrelCanPosition(const RpcArgs& args) {
  if (!FromTheMaster(args, "RPC_SetBarrelCanPosition")) return;
  const int lane = args.Int(0);
  const int can = args.Int(1);
  FuelCanSpawner* spawner = FuelCanSpawner::inst.get();
  if (!spawner) return;  // the race is over: its road was cleared
  // The barrel shares the fuel can's spawner and its lists of lanes and templates, but has its own
  // pair of keys, so neither item overwrites the other's values.
  if (!Has(spawner->spawn_positions_X, lane) || !Has(spawner->Fuel_Can_Extra, can)) {
    return Refuse("RPC_SetBarrelCanPosition", std::to_string(lane) + ", " + std::to_string(can));
  }
  PlayerPrefs::SetInt(keys::BarrelCanPosition, lane);
  PlayerPrefs::SetInt(keys::BarrelCanNumber, can);
  if (!spawn_rules::RunIsDriving()) return;
  LogSpawn("Barrel", Values({float(lane), float(can)}));
  OnlineSpawns::ReceivedSpawn placing;
  spawner->InstantiateBarrelCan();
}

void PhotonEnimeyCarsController::RPC_SetFixAndEnergyPositions(const RpcArgs& args) {
  if (!FromTheMaster(args, "RPC_SetFixAndEnergyPositions")) return;
  const float x = args.Float(0);
  EnergySpawnerNew* spawner = EnergySpawnerNew::inst.get();
  if (!spawner) return;  // the race is over: its road was cleared
  if (!OnTheRoad(x)) return Refuse("RPC_SetFixAndEnergyPositions", "x" + Values({x}));
  PlayerPrefs::SetFloat(keys::FixAndEnergyPositions, x);
  // Counted before the driving check, so the message uses up its tick even when nothing is placed.
  // Were it the other way round, an energy can skipped here would make the repair kit after it
  // come out as an energy can.
  const char* kind = EnergyKind(receivedEnergy_);
  if (!spawn_rules::RunIsDriving()) return;
  LogSpawn(kind, Values({x}));
  OnlineSpawns::ReceivedSpawn placing;
  // kind is a plain character pointer; the std::string makes this compare the text, not the
  // address.
  if (std::string(kind) == "EnergyCan") {
    spawner->InstantiateFuleCan();
  } else {
    spawner->InstantiateFixTheCar();
  }
}

void PhotonEnimeyCarsController::RPC_Call_RPC_SetCollectedCoinsAndSpeedUpPositions(const RpcArgs& args) {
  if (!FromTheMaster(args, "RPC_Call_RPC_SetCollectedCoinsAndSpeedUpPositions")) return;
  const float x = args.Float(0);
  SpawnCollectedCoinsAndPowerups* spawner = SpawnCollectedCoinsAndPowerups::inst.get();
  if (!spawner) return;  // the race is over: its road was cleared
  if (!OnTheRoad(x)) return Refuse("RPC_Call_RPC_SetCollectedCoinsAndSpeedUpPositions", "x" + Values({x}));
  PlayerPrefs::SetFloat(keys::CollectedCoinsAndSpeedUpPositions, x);
  // As with the energy message, the tick is counted before the driving check so that later kinds
  // stay right. Held as a std::string so the comparisons below go by text.
  const std::string kind = CoinKind(receivedCoins_);
  if (!spawn_rules::RunIsDriving()) return;
  LogSpawn(kind.c_str(), Values({x}));
  OnlineSpawns::ReceivedSpawn placing;
  if (kind == "SpeedUp") {
    spawner->InstantiateSpeedUpPowerups();
  } else if (kind == "Coin") {
    spawner->InstantiateCollectedOneCoins();
  } else {
    // CoinKind has three answers, so this branch is the coin shape.
    spawner->InstantiateCollectedCoinsOtherShapes();
  }
}

void PhotonEnimeyCarsController::RPC_SetObstaclesPositions(const RpcArgs& args) {
  if (!FromTheMaster(args, "RPC_SetObstaclesPositions")) return;
  const float x = args.Float(0);
  const int obstacle = args.Int(1);
  ObstaclesSpawner* spawner = ObstaclesSpawner::inst.get();
  if (!spawner) return;  // the race is over: its road was cleared
  // The obstacle number must fit this phone's own NewObstacles list, as the message carries an
  // index and not the object.
  if (!OnTheRoad(x) || !Has(spawner->NewObstacles, obstacle)) {
    return Refuse("RPC_SetObstaclesPositions", "x" + Values({x}) + ", obstacle " + std::to_string(obstacle));
  }
  PlayerPrefs::SetFloat(keys::ObstaclesPosition, x);
  PlayerPrefs::SetInt(keys::ObstaclesNumber, obstacle);
  if (!spawn_rules::RunIsDriving()) return;
  LogSpawn("Obstacle", Values({x, float(obstacle)}));
  // Declared after the driving check and just before the call, so the scope covers the placing
  // alone.
  OnlineSpawns::ReceivedSpawn placing;
  spawner->InstantiateObstacles();
}
