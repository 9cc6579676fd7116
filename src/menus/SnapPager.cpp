/*
 * Lays the children of a scroll view's content out as equal pages and snaps the content to one of
 * them. InitialisePaging has to run first: it finds the parts, builds pagePositions and places the
 * starting page. Buttons and slow drags end in LerpToPage, which changes currentPage_ at once,
 * while Update slides the content there over the following frames. Starting a drag cancels a
 * running slide. While the content moves, the page icons follow its position and not currentPage_.
 */
#include "menus/SnapPager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/log/Debug.h"
#include "platform/time/Time.h"

using namespace engine;

namespace {
constexpr float kSettledSquared = 0.25f;  // within half a layout unit of the page
float SquaredDistance(Vector2 a, Vector2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }
}  // namespace

void SnapPager::Start() {
  if (Button* next = nextButton ? nextButton->GetComponent<Button>() : nullptr) {
    // NextScreen is virtual, so a click runs a derived pager's override.
    next->onClick.AddListener(this, &SnapPager::NextScreen);
  }
  if (Button* prev = prevButton ? prevButton->GetComponent<Button>() : nullptr) {
    prev->onClick.AddListener(this, &SnapPager::PreviousScreen);
  }
}

void SnapPager::InitialisePaging() {
  scrollRectComponent = gameObject().GetComponent<ScrollRect>();
  scrollRectRect = gameObject().GetComponent<RectTransform>();
  container = scrollRectComponent ? scrollRectComponent->content : Ref<RectTransform>();
  pageCount = container ? container->transform().childCount() : 0;
  // Equal flags mean both directions or neither, which names no axis; that case and a missing
  // scroll rect fall back to horizontal.
  const bool both = !scrollRectComponent || scrollRectComponent->horizontal == scrollRectComponent->vertical;
  if (both) {
    Debug::LogWarning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
  }
  horizontal = both || scrollRectComponent->horizontal;
  lerp = false;
  SetPagePositions();
  // Needs the positions built just above, since SetPage returns at once when there are none.
  SetPage(startingPage);
  InitPageSelection();
  SetPageSelection(startingPage);
}

// Works out each page's place and the content position that brings it into view. With a view 800
// wide and 3 pages, length is 2400 and offset 400, so the pages sit at -800, 0 and 800 and the
// content positions are 800, 0 and -800.
void SnapPager::SetPagePositions() {
  if (!scrollRectRect || !container) return;
  const Vector2 view = scrollRectRect->size();
  const int size = static_cast<int>(horizontal ? view.x : view.y);
  // One page length is also the upper bound for a fast swipe in OnEndDrag.
  fastSwipeThresholdMaxLimit = size;
  const int length = size * pageCount;
  const int offset = size / 2;
  container->sizeDelta = horizontal ? Vector2{static_cast<float>(length), 0} : Vector2{0, static_cast<float>(length)};
  container->anchoredPosition =
      horizontal ? Vector2{static_cast<float>(length / 2), 0} : Vector2{0, static_cast<float>(length / 2)};
  pagePositions.clear();
  for (int i = 0; i < pageCount; ++i) {
    const float along = static_cast<float>(i * size - length / 2 + offset);
    // The vertical axis points up, so the sign is flipped to put the first page at the top.
    const Vector2 at = horizontal ? Vector2{along, 0} : Vector2{0, -along};
    if (auto* page = container->transform().GetChild(i).gameObject().GetComponent<RectTransform>()) {
      page->anchoredPosition = at;
    }
    // The content moves opposite to the page it has to show, hence the negated position.
    pagePositions.push_back({-at.x, -at.y});
  }
}

// A pager without pages stays where it is and does nothing.
int SnapPager::Clamped(int index) const { return std::clamp(index, 0, std::max(pageCount - 1, 0)); }

void SnapPager::SetPage(int aPageIndex) {
  if (pagePositions.empty()) return;
  const int page = Clamped(aPageIndex);
  container->anchoredPosition = pagePositions[static_cast<size_t>(page)];
  // Set before OnPageChanged, because overrides read the new page from it.
  currentPage_ = page;
  OnPageChanged();
}

// Picks the target and leaves the movement to Update. As currentPage_ changes immediately, quick
// calls add up: two steps forward from page 0 aim at page 2, if it exists, even when the content
// has hardly moved. At either end the index is clamped to the same page, and OnPageChanged still
// runs.
void SnapPager::LerpToPage(int aPageIndex) {
  if (pagePositions.empty()) return;
  const int page = Clamped(aPageIndex);
  lerpTo = pagePositions[static_cast<size_t>(page)];
  currentPage_ = page;
  lerp = true;
  OnPageChanged();
}

void SnapPager::NextScreen() { LerpToPage(currentPage_ + 1); }
void SnapPager::PreviousScreen() { LerpToPage(currentPage_ - 1); }

Vector2 SnapPager::ContainerPosition() const { return container ? container->anchoredPosition : Vector2{}; }

int SnapPager::GetNearestPage() const {
  const Vector2 at = ContainerPosition();
  int nearest = currentPage_;
  float best = std::numeric_limits<float>::max();
  for (size_t i = 0; i < pagePositions.size(); ++i) {
    const float distance = SquaredDistance(at, pagePositions[i]);
    // The strict comparison keeps the lower index on a tie; without pages the current page is
    // returned.
    if (distance < best) {
      best = distance;
      nearest = static_cast<int>(i);
    }
  }
  return nearest;
}

void SnapPager::Update() {
  if (!lerp || !container) return;
  // Unscaled time keeps the slide going while the game's time scale is 0. The cap at 1 stops a
  // long frame from overshooting: a rate of 10 covers 0.2 of the remaining distance in 0.02 s, and
  // all of it from 0.1 s on.
  const float t = std::min(decelerationRate * Time::unscaledDeltaTime(), 1.0f);
  const Vector2 from = container->anchoredPosition;
  const Vector2 now{from.x + (lerpTo.x - from.x) * t, from.y + (lerpTo.y - from.y) * t};
  container->anchoredPosition = now;
  // Each step covers a share of what remains, so the content would only creep closer; once near
  // enough it is put exactly on the page. Clearing the velocity keeps the scroll rect's inertia
  // from carrying it off again.
  if (SquaredDistance(now, lerpTo) < kSettledSquared) {
    container->anchoredPosition = lerpTo;
    lerp = false;
    if (scrollRectComponent) scrollRectComponent->velocity = {};
  }
  if (showPageSelection) SetPageSelection(GetNearestPage());
}

void SnapPager::OnBeginDrag(const PointerEventData&) {
  // Cleared so that the first OnDrag records the start time and position.
  dragging = false;
  lerp = false;
}

void SnapPager::OnDrag(const PointerEventData&) {
  if (!dragging) {
    dragging = true;
    timeStamp = Time::unscaledTime();
    startPosition = ContainerPosition();
  } else if (showPageSelection) {
    SetPageSelection(GetNearestPage());
  }
}

void SnapPager::OnEndDrag(const PointerEventData&) {
  const Vector2 at = ContainerPosition();
  // Positive means forward on both axes: later pages have smaller x positions but larger y
  // positions for the content.
  const float swipe = horizontal ? startPosition.x - at.x : at.y - startPosition.y;
  const float length = std::fabs(swipe);
  // A fast swipe must be short in time, longer than the minimum distance and shorter than one
  // page; any other drag settles on the nearest page.
  const bool fast = Time::unscaledTime() - timeStamp < fastSwipeThresholdTime &&
                    length > static_cast<float>(fastSwipeThresholdDistance) &&
                    length < static_cast<float>(fastSwipeThresholdMaxLimit);
  if (fast) {
    FastSwipeTurn(swipe > 0);
  } else {
    LerpToPage(GetNearestPage());
  }
  dragging = false;
}

// Turns the page icons on only when both sprites are set and there is exactly one icon per page;
// otherwise paging works without them.
void SnapPager::InitPageSelection() {
  showPageSelection = unselectedPage && selectedPage;
  if (!showPageSelection) return;
  if (!pageSelectionIcons || pageSelectionIcons->transform.childCount() != pageCount) {
    Debug::LogWarning("Different count of pages and selection icons - will not show page selection");
    showPageSelection = false;
    return;
  }
  // No page has index -1, so the next SetPageSelection is not skipped as unchanged.
  previousPageSelectionIndex = -1;
  pageSelectionImages.clear();
  for (int i = 0; i < pageCount; ++i) {
    Image* image = pageSelectionIcons->transform.GetChild(i).gameObject().GetComponent<Image>();
    if (!image) {
      Debug::LogWarning("Page selection icon at position " + std::to_string(i) + " is missing Image component");
    }
    // A missing image is still added as an empty entry, so that indices keep matching pages.
    pageSelectionImages.emplace_back(image);
  }
}

// Swaps the sprites of the old and new icon only. An unchanged index returns early, so Update and
// OnDrag can call this every time.
void SnapPager::SetPageSelection(int aPageIndex) {
  if (aPageIndex == previousPageSelectionIndex || !showPageSelection) return;
  // Gives null for an index outside the list, such as the initial -1, and for an empty entry.
  auto icon = [this](int index) -> Image* {
    return index >= 0 && index < static_cast<int>(pageSelectionImages.size())
               ? pageSelectionImages[static_cast<size_t>(index)].get()
               : nullptr;
  };
  if (Image* previous = icon(previousPageSelectionIndex)) {
    previous->sprite = unselectedPage;
    previous->SetNativeSize();
  }
  if (Image* current = icon(aPageIndex)) {
    current->sprite = selectedPage;
    current->SetNativeSize();
  }
  previousPageSelectionIndex = aPageIndex;
}
