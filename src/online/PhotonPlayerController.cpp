/*
 * Gives each racer a networked controller that places the local car and mirrors the opponent's. On
 * the owner's copy, Start creates the car with its choices attached and repeats them as calls. On
 * the other copy, Update looks for the car with the same owner and dresses it, and the delayed
 * call handlers dress it again once it has been found. The final score comes in through the same
 * object and sets OpponentFinished, which DrawsTheSpawns reads. IsMaster, inst, other_carnumber
 * and OpponentFinished are static, so both controllers on a phone share them.
 */
#include "online/PhotonPlayerController.h"

#include <string>

#include "online/OnlineTags.h"
#include "online/PhotonCarSelection.h"
#include "online/PhotonPlayerGameSetup.h"
#include "online/Photon_ScoreManager.h"
#include "online/RaceResult.h"
#include "platform/log/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/rooms/RoomClient.h"
#include "prefs/Keys.h"
#include "run/RunTags.h"

using namespace engine;
namespace keys = prefs::keys;

namespace {
constexpr int kCars = 19;
constexpr int kDrivers = 8;
constexpr int kFreeDriver = 0;

// Reads entry i of the creation data as an int. A missing entry, one of another type, or a number
// outside the int range gives the fallback: 3000000000 fits int64 but would not survive the cast.
int InstantiationInt(const NetworkView& view, size_t i, int fallback) {
  if (i >= view.instantiationData.size()) return fallback;
  if (auto* n = std::get_if<std::int64_t>(&view.instantiationData[i])) {
    return *n >= INT32_MIN && *n <= INT32_MAX ? static_cast<int>(*n) : fallback;
  }
  return fallback;
}
}  // namespace

// The null test must come first, as the later ones use the room or assume there is one. With two
// players, a phone that is not master gets false until the count drops to 1, it becomes master, or
// the opponent's score arrives.
bool PhotonPlayerController::DrawsTheSpawns() {
  const CurrentRoom* room = RoomClient::currentRoom();
  return !room || room->playerCount() <= 1 || RoomClient::IsMasterClient() || OpponentFinished;
}

// Applied to received numbers before they reach PhotonCarSelection: 18 passes, while -1 and 19
// become the default car.
int PhotonPlayerController::AcceptedCar(int carNumber) {
  return carNumber >= 0 && carNumber < kCars ? carNumber : prefs::keys::kDefaultCar;
}

int PhotonPlayerController::AcceptedDriver(int driverNumber) {
  return driverNumber >= 0 && driverNumber < kDrivers ? driverNumber : kFreeDriver;
}

void PhotonPlayerController::OnEnable() { RoomClient::AddCallbackTarget(this); }
void PhotonPlayerController::OnDisable() { RoomClient::RemoveCallbackTarget(this); }

// The handlers are in place from creation: a call may arrive in the frame
// the copy is made, before its first frame.
void PhotonPlayerController::Awake() {
  PV = gameObject().GetComponent<NetworkView>();
  PV->RegisterRpc("SelectCar", [this](const RpcArgs& a) { SelectCar(a); });
  PV->RegisterRpc("SelectDriver", [this](const RpcArgs& a) { SelectDriver(a); });
  PV->RegisterRpc("RPC_GameOver_SetCurrentScore", [this](const RpcArgs& a) { RPC_GameOver_SetCurrentScore(a); });
}

void PhotonPlayerController::Start() {
  IsMaster = DrawsTheSpawns();
  // Takes the room's master role itself, not IsMaster, which can also be true on a phone that is
  // not master. That keeps the index tied to the role, and SpownPoints needs an entry for it
  // because at() throws otherwise.
  randomIntPiker = RoomClient::IsMasterClient() ? 0 : 1;
  if (!PV->isMine()) return;
  inst = this;
  const int car = PlayerPrefs::GetInt(keys::SelectedCarIS, keys::kDefaultCar);
  sentDriver_ = PlayerPrefs::GetInt(keys::DriverSelectedIS, kFreeDriver);
  const PhotonPlayerGameSetup& setup = *PhotonPlayerGameSetup::photonPlayerGameSetup;
  const Transform& start = setup.SpownPoints.at(static_cast<size_t>(randomIntPiker))->transform;
  // The order of the data is a contract with Update on the other phone, which reads the car at
  // index 0 and the driver at index 1.
  MyPlayer = RoomClient::Instantiate(online_tags::AvatarTemplate, start.position(), start.eulerAngles().z,
                                     {std::int64_t{car}, std::int64_t{sentDriver_}});
  if (MyPlayer) MyPlayer->SetTag(run_tags::Player);
  PV->RPC("SelectCar", RpcTarget::Others, {std::int64_t{car}});
  Debug::Log("------Selected car RPC Called ------- ");
  PV->RPC("SelectDriver", RpcTarget::Others, {std::int64_t{sentDriver_}});
  Debug::Log("------Selected Driver RPC Called ------- ");
}

void PhotonPlayerController::Update() {
  IsMaster = DrawsTheSpawns();
  // The opponent's car may appear later than this controller, so the tag search runs each frame
  // until one matches; foreOnce then ends it.
  if (PV->isMine() || !foreOnce) return;
  for (GameObject* car : GameObject::FindGameObjectsWithTag(online_tags::PhotonPlayer)) {
    const NetworkView* view = car->GetComponent<NetworkView>();
    // The controller and the car are separate networked objects, and the owner's actor number is
    // what links them.
    if (!view || view->ownerActorNumber() != PV->ownerActorNumber()) continue;
    PhotonPlayer = car;
    foreOnce = false;
    // The car's creation data says how its phone dressed it.
    DressOpponent(InstantiationInt(*view, 0, prefs::keys::kDefaultCar), InstantiationInt(*view, 1, kFreeDriver));
    return;
  }
}

void PhotonPlayerController::OnMasterClientSwitched(const NetPlayer& newMaster) {
  IsMaster = DrawsTheSpawns();
  if (newMaster.isLocal && PV && PV->isMine() && !OpponentFinished) {
    Debug::Log("The master left: this phone draws the road's spawns now");
  }
}

// False on this phone's own copy, and for a sender who does not own this object, so one player
// cannot dress another's car.
bool PhotonPlayerController::FromOwner(const RpcArgs& args) const {
  return !PV->isMine() && args.sender() == PV->ownerActorNumber();
}

void PhotonPlayerController::SelectCar(const RpcArgs& args) {
  if (!FromOwner(args)) return;
  const int number = args.Int(0);
  Debug::Log("RPC ---------------------- Car Number --------------------" + std::to_string(number));
  StartCoroutine(RPCWaitForSeconds(number));
}

void PhotonPlayerController::SelectDriver(const RpcArgs& args) {
  if (!FromOwner(args)) return;
  const int number = args.Int(0);
  Debug::Log("RPC ---------------------- DriverNumber Number --------------------" + std::to_string(number));
  StartCoroutine(RPCWaitForSecondsDriver(number));
}

Routine PhotonPlayerController::RPCWaitForSeconds(int carNumber) {
  // Gives Update a second to find the car. If it is still not found the call is dropped, and the
  // creation data dresses the car once Update meets it.
  co_await WaitForSeconds(1);
  if (!PhotonPlayer || !PhotonCarSelection::inst) co_return;
  other_carnumber = AcceptedCar(carNumber);
  PhotonCarSelection::inst->ResizeSelectidCar2(*PhotonPlayer, other_carnumber);
  Debug::Log("other car number " + std::to_string(other_carnumber));
}

Routine PhotonPlayerController::RPCWaitForSecondsDriver(int driverNumber) {
  co_await WaitForSeconds(1);
  if (!PhotonPlayer || !PhotonCarSelection::inst) co_return;
  // The rider is fitted to the car number held at this moment, so the car's call, which Start
  // sends first, has to be applied before this one.
  PhotonCarSelection::inst->SelectRider(*PhotonPlayer, other_carnumber, AcceptedDriver(driverNumber));
}

// PhotonPlayer must be set before this is called, since it is dereferenced unchecked. The car
// comes first because the rider is chosen for other_carnumber.
void PhotonPlayerController::DressOpponent(int carNumber, int driverNumber) {
  if (!PhotonCarSelection::inst) return;
  other_carnumber = AcceptedCar(carNumber);
  PhotonCarSelection::inst->ResizeSelectidCar2(*PhotonPlayer, other_carnumber);
  PhotonCarSelection::inst->SelectRider(*PhotonPlayer, other_carnumber, AcceptedDriver(driverNumber));
}

void PhotonPlayerController::Call_RPC_GameOverSendScore(int PlayerScore_Distance) {
  const std::string name = PlayerPrefs::GetString(keys::NewGUSTName, "Player 2");
  PV->RPC("RPC_GameOver_SetCurrentScore", RpcTarget::Others,
          {std::int64_t{PlayerScore_Distance}, name.substr(0, race_result::kMaxNameBytes)});
  Debug::Log("Sent the final score " + std::to_string(PlayerScore_Distance));
}

void PhotonPlayerController::RPC_GameOver_SetCurrentScore(const RpcArgs& args) {
  const race_result::ScoreMessage message{args.sender(), args.Int(0), args.String(1)};
  // This phone's own copy passes 0 in place of its actor number, so its own number is never
  // offered to Acceptable as the expected sender.
  const int owner = PV->isMine() ? 0 : PV->ownerActorNumber();
  if (!race_result::Acceptable(message, owner, scoreTaken)) {
    Debug::LogWarning("Ignored a score message from player " + std::to_string(message.sender));
    return;
  }
  scoreTaken = true;
  if (!RoomClient::IsMasterClient()) Debug::Log("The opponent's race is over: this phone draws the road's spawns now");
  // From the next Update, DrawsTheSpawns returns true here whatever the master role.
  OpponentFinished = true;
  Debug::Log("Received the opponent's score " + std::to_string(message.score));
  PlayerPrefs::SetInt(keys::RPC_PhotonPlayer_CurrentScore, message.score);
  PlayerPrefs::SetString(keys::PhotonSharedPlayerName, message.name);
  PlayerPrefs::SetString(keys::PhotonPlayerName, message.name);
  Debug::Log("Opponent " + message.name);
  // The score and name are already stored in the preferences, so they are kept even when no score
  // manager exists to be told.
  if (Photon_ScoreManager::inst) Photon_ScoreManager::inst->OpponentFinished(message.score, message.name);
}
