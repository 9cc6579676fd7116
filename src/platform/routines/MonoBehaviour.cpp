/*
 * Lets a component call its own operations by name, at once or through Timers. The timer methods
 * pass the component and the name on, while CallOperation looks the name up in the component's
 * table and runs it.
 */
#include "platform/routines/MonoBehaviour.h"

#include "platform/routines/Timers.h"

namespace engine {

void MonoBehaviour::Invoke(const std::string& operation, float delay) { Timers::Add(*this, operation, delay, 0); }

void MonoBehaviour::InvokeRepeating(const std::string& operation, float delay, float repeatRate) {
  Timers::Add(*this, operation, delay, repeatRate);
}

void MonoBehaviour::CancelInvoke() { Timers::CancelAll(*this); }
void MonoBehaviour::CancelInvoke(const std::string& operation) { Timers::Cancel(*this, operation); }
bool MonoBehaviour::IsInvoking() const { return Timers::IsInvokingAny(*this); }
bool MonoBehaviour::IsInvoking(const std::string& operation) const { return Timers::IsInvoking(*this, operation); }

bool MonoBehaviour::CallOperation(const std::string& name) {
  auto it = operations_.find(name);
  // Using find keeps an unknown name from adding an empty entry.
  if (it == operations_.end()) return false;
  it->second(*this);
  return true;
}

}  // namespace engine
