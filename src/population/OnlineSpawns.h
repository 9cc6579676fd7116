#pragma once
// What the spawners need of the online race, which builds on them: whether
// this phone is the room's master, and the messages by which the master
// shares its spawn draws with the other phone. The online subsystem sets
// both when its race starts:
//   IsMaster  answers PhotonPlayerController.IsMaster;
//   Messages  is PhotonEnimeyCarsController.inst, which implements
//             SharedSpawnMessages.
// Unset, this phone is not the master. A master without a sender places its
// item and then fails the tick (the engine logs the error), as a call on a
// missing controller does.
//
// The other phone places a shared spawn when the master's message arrives:
// the controller stores the values under the hand-over keys and runs the
// spawner's tick inside a ReceivedSpawn scope, and that tick places what
// the keys hold. Its own timer ticks place nothing, so both phones place
// the same things in the same order however their clocks drift (a pause or
// a speed-up on one phone only).
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/state/ProcessState.h"

class SharedSpawnMessages {
 public:
  virtual void Call_RPC_SetEnimeyCarPositions(float x, int carTemplate) = 0;
  virtual void Call_RPC_SetEnimeyCarPositionsTWO(float firstX, int firstCarTemplate, float secondX) = 0;
  virtual void Call_RPC_SetCollectedCoinsAndSpeedUpPositions(float x) = 0;
  virtual void Call_RPC_SetObstaclesPositions(float x, int obstacleTemplate) = 0;
  virtual void Call_RPC_SetFixAndEnergyPositions(float x) = 0;
  virtual void Call_RPC_SetFulePositions(int lane, int canTemplate) = 0;
  virtual void Call_RPC_SetBarrelCanPositions(int lane, int canTemplate) = 0;

 protected:
  ~SharedSpawnMessages() = default;
};

struct OnlineSpawns {
  static inline std::function<bool()> IsMaster;
  static inline engine::Ref<engine::Component> Messages;

  static bool IsMasterPhone() { return IsMaster && IsMaster(); }
  // True inside a ReceivedSpawn scope: the tick places the received values.
  static bool PlacingReceived() { return placingReceived_; }
  class ReceivedSpawn {
   public:
    ReceivedSpawn() { placingReceived_ = true; }
    ~ReceivedSpawn() { placingReceived_ = false; }
    ReceivedSpawn(const ReceivedSpawn&) = delete;
    ReceivedSpawn& operator=(const ReceivedSpawn&) = delete;
  };
  // Throws engine::MissingReferenceError when no sender is set.
  static SharedSpawnMessages& Sender();
 private:
  static inline bool placingReceived_ = false;
  static inline const engine::StaticValues statics_{IsMaster, Messages, placingReceived_};
};
