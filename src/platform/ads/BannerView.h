#pragma once
// A banner: once loaded it stays on the screen, over the game at the top or
// bottom edge, across scene loads, until destroyed. Tapping it opens the
// ad's page: OnAdOpening, OnAdLeavingApplication, then OnAdClosed when the
// player is back.
#include <memory>
#include <string>

#include "platform/ads/Ad.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {

class BannerView final : public Ad {
 public:
  Notification OnAdLeavingApplication;

  static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size, AdPosition position) {
    return std::shared_ptr<BannerView>(new BannerView(std::move(adUnitId), size, position));
  }

  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }

 private:
  BannerView(std::string adUnitId, AdSize size, AdPosition position)
      : Ad(AdFormat::Banner, std::move(adUnitId)), size_(size), position_(position) {}
  void Filled() override;
  void TakeDown() override;
  void Tapped();

  AdSize size_;
  AdPosition position_;
  Ref<GameObject> view_;
};

}  // namespace engine
