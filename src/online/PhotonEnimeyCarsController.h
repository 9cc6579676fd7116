#pragma once
// The shared road spawns of the online race, on the networked object
// "PhotonEnimeyCars" that each phone creates. The master's spawners draw,
// place and send through the local phone's copy (inst); the other phone's
// copy of that object receives. A message is taken only from the room's
// current master, while this phone is not the master, with finite
// positions on the road and template numbers the spawner has; its values
// are stored under the hand-over keys and the spawner places them at once
// (OnlineSpawns.h). Every spawn, sent or placed, is logged as
// "Shared spawn: KIND values", so the two phones' logs can be compared.
//
// Messages, each sent to the other players only:
//   RPC_SetEnimeyCarPositions (float x, int car)
//   RPC_SetEnimeyCarPositionsTWO (float x, int car, float secondX)
//   RPC_SetFulePosition (int xIndex, int template)
//   RPC_SetBarrelCanPosition (int xIndex, int template)
//   RPC_SetFixAndEnergyPositions (float x)
//   RPC_Call_RPC_SetCollectedCoinsAndSpeedUpPositions (float x)
//   RPC_SetObstaclesPositions (float x, int obstacle)
#include <optional>
#include <string>

#include "online/MasterTickOrder.h"
#include "platform/core/Ref.h"
#include "platform/rooms/NetworkView.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"
#include "population/OnlineSpawns.h"

class PhotonEnimeyCarsController : public engine::Script<PhotonEnimeyCarsController>, public SharedSpawnMessages {
 public:
  engine::Ref<engine::NetworkView> PV;
  static inline engine::Ref<PhotonEnimeyCarsController> inst;

  void Awake() override;
  void Start() override;

  void Call_RPC_SetEnimeyCarPositions(float x, int carTemplate) override;
  void Call_RPC_SetEnimeyCarPositionsTWO(float firstX, int firstCarTemplate, float secondX) override;
  void Call_RPC_SetCollectedCoinsAndSpeedUpPositions(float x) override;
  void Call_RPC_SetObstaclesPositions(float x, int obstacleTemplate) override;
  void Call_RPC_SetFixAndEnergyPositions(float x) override;
  void Call_RPC_SetFulePositions(int lane, int canTemplate) override;
  void Call_RPC_SetBarrelCanPositions(int lane, int canTemplate) override;

  // Clears the hand-over keys: a race never places what an earlier one sent.
  static void ClearMailbox();

 private:
  void RPC_SetEnimeyCarPositions(const engine::RpcArgs& args);
  void RPC_SetEnimeyCarPositionsTWO(const engine::RpcArgs& args);
  void RPC_SetFulePosition(const engine::RpcArgs& args);
  void RPC_SetBarrelCanPosition(const engine::RpcArgs& args);
  void RPC_SetFixAndEnergyPositions(const engine::RpcArgs& args);
  void RPC_Call_RPC_SetCollectedCoinsAndSpeedUpPositions(const engine::RpcArgs& args);
  void RPC_SetObstaclesPositions(const engine::RpcArgs& args);
  // From the current master, to a phone that is not the master.
  bool FromTheMaster(const engine::RpcArgs& args, const char* message) const;
  void Send(const std::string& method, engine::NetValues args);
  const char* EnergyKind(std::optional<MasterTickOrder>& order);
  const char* CoinKind(std::optional<MasterTickOrder>& order);

  // The kinds of the values of the two shared messages, by count: one
  // counter for what this phone sent, one for what it received.
  std::optional<MasterTickOrder> sentEnergy_, receivedEnergy_, sentCoins_, receivedCoins_;
  static inline const engine::StaticValues statics_{inst};
};
