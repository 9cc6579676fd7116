#pragma once
// The paging of the garage's pickers: a scroll view whose content holds one
// child per page. A drag that ends settles smoothly on the nearest page; a
// short quick swipe turns exactly one page; the previous and next buttons
// turn one page; a row of page icons marks the current page. Subclasses
// hear every page change (OnPageChanged) and decide when the pager
// initialises.
//
// Scene data: the public fields (the defaults are the construction values),
// the scroll view on the same object (added before the pager, inertia off,
// so the snap alone moves the content once the finger is up), its content,
// the icons' parent with one child image per page.
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/routines/MonoBehaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

class SnapPager : public engine::MonoBehaviour,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
 public:
  int startingPage = 0;
  float fastSwipeThresholdTime = 0.3f;
  int fastSwipeThresholdDistance = 100;
  float decelerationRate = 10;
  engine::Ref<engine::GameObject> prevButton, nextButton;
  engine::SpritePtr unselectedPage, selectedPage;
  engine::Ref<engine::GameObject> pageSelectionIcons;  // its children are the icons
  int fastSwipeThresholdMaxLimit = 0;
  engine::Ref<engine::ScrollRect> scrollRectComponent;
  engine::Ref<engine::RectTransform> scrollRectRect;
  engine::Ref<engine::RectTransform> container;
  bool horizontal = true;
  int pageCount = 0;
  bool lerp = false;
  engine::Vector2 lerpTo;
  std::vector<engine::Vector2> pagePositions;
  bool dragging = false;
  float timeStamp = 0;
  engine::Vector2 startPosition;
  bool showPageSelection = false;
  int previousPageSelectionIndex = 0;
  std::vector<engine::Ref<engine::Image>> pageSelectionImages;

  int currentPage() const { return currentPage_; }

  void Start() override;
  void Update() override;

  void SetPagePositions();
  void SetPage(int aPageIndex);
  void LerpToPage(int aPageIndex);
  virtual void NextScreen();
  virtual void PreviousScreen();
  int GetNearestPage() const;
  void InitPageSelection();
  void SetPageSelection(int aPageIndex);

  void OnBeginDrag(const engine::PointerEventData&) override;
  void OnDrag(const engine::PointerEventData&) override;
  void OnEndDrag(const engine::PointerEventData&) override;

 protected:
  // Finds the scroll view and content, counts the pages, picks the
  // direction, lays the pages out and shows startingPage.
  void InitialisePaging();
  virtual void OnPageChanged() {}
  // The swipe's own turn: the store pickers go through NextScreen and
  // PreviousScreen (and their logs), the plain pager straight to the page.
  virtual void FastSwipeTurn(bool forward) { forward ? NextScreen() : PreviousScreen(); }
  int currentPage_ = 0;

 private:
  int Clamped(int index) const;
  engine::Vector2 ContainerPosition() const;
};
