#include "platform/ads/BannerView.h"

#include "platform/ads/sandbox/TestAdArt.h"

namespace engine {

void BannerView::Filled() {
  const TestBanner banner = BuildTestBanner(adUnitId(), size_, position_);
  std::weak_ptr<BannerView> self = std::static_pointer_cast<BannerView>(shared_from_this());
  banner.tap->onClick.AddListener([self] {
    if (auto ad = self.lock()) ad->Tapped();
  });
  view_ = banner.canvas;
}

void BannerView::TakeDown() {
  if (GameObject* view = view_.get()) {
    view->SetActive(false);
    engine::Destroy(view);
  }
  view_ = nullptr;
}

// The sandbox's landing page is left at once, so the player is back at once.
void BannerView::Tapped() {
  Send(OnAdOpening);
  Send(OnAdLeavingApplication);
  Send(OnAdClosed);
}

}  // namespace engine
