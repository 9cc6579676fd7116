#pragma once
// Repeating timers by operation name (Invoke / InvokeRepeating). They run on
// game time and end with their owner's destruction. A name that the owner
// has not registered as an operation is kept (IsInvoking says so) but never
// fires, as with a misspelt method name.
#include <string>
#include <vector>

#include "platform/core/Handle.h"

namespace engine {

class MonoBehaviour;

class Timers {
 public:
  static void Add(MonoBehaviour& owner, const std::string& operation, float delay, float repeatRate);
  static void Cancel(const MonoBehaviour& owner, const std::string& operation);
  static void CancelAll(const MonoBehaviour& owner);
  static bool IsInvoking(const MonoBehaviour& owner, const std::string& operation);
  static bool IsInvokingAny(const MonoBehaviour& owner);
  // Fires every timer that is due (the timers moment).
  static void RunFrame();
  static size_t Count();
  static void Clear();

 private:
  struct Entry {
    Handle owner;
    std::string operation;
    double due;
    float rate;  // 0: fires once
    bool cancelled = false;
  };
  static std::vector<Entry>& Entries();
};

}  // namespace engine
