#pragma once
// The networked "PhotonPlayer" object each phone creates at the start of the
// race. The owner's copy places the local car at its start point (the
// master at the first, the other phone at the second) with the car and
// driver in the car's creation data, so that a phone that builds the race
// later still dresses it; it also sends them as "SelectCar" and
// "SelectDriver". The other copy finds the opponent's car and dresses it
// from what its phone sent, taking only a car of 0 to 18 (else the free
// car) and a driver of 0 to 7 (else the free driver). It carries the
// end-of-race score message "RPC_GameOver_SetCurrentScore" (score, name),
// taken once per race from the owner of the opponent's object.
//
// Whether this phone draws the road's spawns (IsMaster) follows the room:
// the room's master does, and so does a phone left alone in the race, whose
// master left, or whose opponent's race is over (its road would stay empty
// otherwise).
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/rooms/NetworkView.h"
#include "platform/rooms/RoomCallbacks.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/state/ProcessState.h"

class PhotonPlayerController : public engine::Script<PhotonPlayerController>, public engine::RoomCallbacks {
 public:
  engine::Ref<engine::NetworkView> PV;
  engine::Ref<engine::GameObject> MyPlayer;
  engine::Ref<engine::GameObject> PhotonPlayer;
  int randomIntPiker = 0;
  bool foreOnce = true;
  bool scoreTaken = false;

  static inline bool IsMaster = false;
  // The local phone's copy: the score is sent through it.
  static inline engine::Ref<PhotonPlayerController> inst;
  static inline int other_carnumber = 0;
  // The opponent's final score has arrived: its race is over.
  static inline bool OpponentFinished = false;

  // This phone draws the spawns: it is the room's master, no longer in a
  // room with anyone, or the only one still racing.
  static bool DrawsTheSpawns();

  void OnEnable() override;
  void OnDisable() override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnMasterClientSwitched(const engine::NetPlayer& newMaster) override;

  void Call_RPC_GameOverSendScore(int PlayerScore_Distance);

  // The car index the race takes from the other phone (0 to 18, else 9).
  static int AcceptedCar(int carNumber);
  // The driver index it takes (0 to 7, else 0).
  static int AcceptedDriver(int driverNumber);

 private:
  void SelectCar(const engine::RpcArgs& args);
  void SelectDriver(const engine::RpcArgs& args);
  void RPC_GameOver_SetCurrentScore(const engine::RpcArgs& args);
  engine::Routine RPCWaitForSeconds(int carNumber);
  engine::Routine RPCWaitForSecondsDriver(int driverNumber);
  void DressOpponent(int carNumber, int driverNumber);
  bool FromOwner(const engine::RpcArgs& args) const;
  int sentDriver_ = 0;
  static inline const engine::StaticValues statics_{IsMaster, inst, other_carnumber, OpponentFinished};
};
