/*
 * Connects named remote calls to local handlers and checks their arguments. Outgoing calls pass to
 * RoomClient; incoming ones enter through Invoke, which wraps the values in RpcArgs for the
 * handler. The typed getters throw on a bad argument, and Invoke turns that into a warning and a
 * false result.
 */
#include "platform/rooms/NetworkView.h"

#include "platform/log/Debug.h"
#include "platform/rooms/RoomClient.h"

namespace engine {

const NetValue& RpcArgs::At(std::size_t i) const {
  if (i >= values_.size()) throw std::invalid_argument("argument " + std::to_string(i) + " is missing");
  return values_[i];
}

float RpcArgs::Float(std::size_t i) const {
  const NetValue& v = At(i);
  if (auto* d = std::get_if<double>(&v)) return static_cast<float>(*d);
  if (auto* n = std::get_if<std::int64_t>(&v)) return static_cast<float>(*n);
  throw std::invalid_argument("argument " + std::to_string(i) + " is not a number");
}

// Takes only integers within 32 bits: 3000000000 is refused rather than wrapped, and a double is
// refused even when whole.
int RpcArgs::Int(std::size_t i) const {
  const NetValue& v = At(i);
  auto* n = std::get_if<std::int64_t>(&v);
  if (!n || *n < INT32_MIN || *n > INT32_MAX) throw std::invalid_argument("argument " + std::to_string(i) + " is not an int");
  return static_cast<int>(*n);
}

bool RpcArgs::Bool(std::size_t i) const {
  auto* b = std::get_if<bool>(&At(i));
  if (!b) throw std::invalid_argument("argument " + std::to_string(i) + " is not a bool");
  return *b;
}

const std::string& RpcArgs::String(std::size_t i) const {
  auto* s = std::get_if<std::string>(&At(i));
  if (!s) throw std::invalid_argument("argument " + std::to_string(i) + " is not a string");
  return *s;
}

NetworkView::NetworkView(const NetworkView& other)
    : ScriptBase(other), viewId(other.viewId), instantiationData(other.instantiationData), owner_(other.owner_) {}

bool NetworkView::isMine() const { return owner_ == 0 || owner_ == RoomClient::LocalPlayer().actorNumber; }

// Registering a name again replaces its earlier handler.
void NetworkView::RegisterRpc(const std::string& method, Handler handler) { handlers_[method] = std::move(handler); }

void NetworkView::RPC(const std::string& method, RpcTarget target, NetValues args) {
  RoomClient::SendRpc(*this, method, target, std::move(args));
}

void NetworkView::Awake() {
  // The id must be set before Awake for the view to be added here; 0 means none has been assigned.
  if (viewId > 0) RoomClient::AddView(*this);
}

void NetworkView::OnDestroy() { RoomClient::RemoveView(*this); }

bool NetworkView::Invoke(const std::string& method, int sender, const NetValues& args) {
  auto found = handlers_.find(method);
  if (found == handlers_.end()) {
    Debug::LogWarning("No handler for the remote call " + method + " on view " + std::to_string(viewId));
    return false;
  }
  try {
    // Arguments are checked as the handler reads them, so it should read them all before changing
    // anything. RpcArgs refers to args without copying, so a handler must not keep it after
    // returning. Exceptions other than invalid_argument pass on to the caller.
    found->second(RpcArgs(sender, args));
  } catch (const std::invalid_argument& e) {
    Debug::LogWarning("Dropped the remote call " + method + ": " + e.what());
    return false;
  }
  return true;
}

}  // namespace engine
