#pragma once
// A networked view: the part of an object that the room's players share.
// Scene views carry a fixed id below 1000 set by the scene's data (both
// phones build the same scene); objects made by RoomClient::Instantiate get
// an id of their creator's range (number * 1000 + 1..999), and their owner.
// Remote calls are sent by method name with scalar arguments and run the
// handler registered under that name on every receiving copy of the view.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/core/Component.h"
#include "platform/rooms/RoomTypes.h"

namespace engine {

// The arguments of a received call. The sender is another phone, so a
// wrong count or type throws std::invalid_argument, and the call is
// dropped with a warning instead of reaching the handler half-read.
class RpcArgs {
 public:
  RpcArgs(int sender, const NetValues& values) : sender_(sender), values_(values) {}
  int sender() const { return sender_; }
  std::size_t size() const { return values_.size(); }
  float Float(std::size_t i) const;  // a whole number is taken as a float
  int Int(std::size_t i) const;
  bool Bool(std::size_t i) const;
  const std::string& String(std::size_t i) const;

 private:
  const NetValue& At(std::size_t i) const;
  int sender_;
  const NetValues& values_;
};

class NetworkView final : public ScriptBase<NetworkView, Component> {
 public:
  using Handler = std::function<void(const RpcArgs&)>;

  NetworkView() = default;
  // A copy keeps the id and data but no handlers: the copy's own
  // components register theirs.
  NetworkView(const NetworkView& other);

  int viewId = 0;
  NetValues instantiationData;

  int ownerActorNumber() const { return owner_; }
  // Scene views belong to no one and count as every player's own.
  bool isMine() const;

  void RegisterRpc(const std::string& method, Handler handler);
  // Sends the call through the room; RpcTarget::All comes back to this
  // phone too, through the server, in the same order as the others see it.
  void RPC(const std::string& method, RpcTarget target, NetValues args = {});

  void Awake() override;
  void OnDestroy() override;

  // RoomClient: gives a networked copy its id, owner and data.
  void AssignIdentity(int id, int owner, NetValues data) {
    viewId = id;
    owner_ = owner;
    instantiationData = std::move(data);
  }
  // RoomClient: runs a received call; false when no handler has the name
  // or the arguments did not fit.
  bool Invoke(const std::string& method, int sender, const NetValues& args);

 private:
  friend class RoomClient;
  int owner_ = 0;
  std::map<std::string, Handler> handlers_;
};

}  // namespace engine
