/*
 * Hands the address and target on to the engine's download and returns its routine unchanged.
 */
#include "social/UrlToImage.h"

#include "platform/social/PictureDownload.h"

namespace social {

engine::Routine UrlToImage(std::optional<std::string> url, engine::Ref<engine::Image> target) {
  return engine::DownloadPicture(std::move(url), target);
}

}  // namespace social
