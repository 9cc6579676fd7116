#pragma once
// The plain pager: the garage's paging without the store, initialised once
// before its first frame; it keeps its page for the life of the object.
#include "menus/SnapPager.h"
#include "platform/state/ProcessState.h"

class ScrollSnapRectOrigin : public engine::ScriptBase<ScrollSnapRectOrigin, SnapPager> {
 public:
  static inline engine::Ref<ScrollSnapRectOrigin> instance;

  void Start() override {
    instance = this;
    SnapPager::Start();
    InitialisePaging();
  }

 protected:
  void FastSwipeTurn(bool forward) override { LerpToPage(currentPage_ + (forward ? 1 : -1)); }

 private:
  static inline const engine::StaticValues statics_{instance};
};
