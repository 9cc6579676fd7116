#include "platform/social/PictureDownload.h"

#include "platform/http/HttpClient.h"
#include "platform/log/Debug.h"
#include "platform/render/Sprite.h"

namespace engine {

Routine DownloadPicture(std::optional<std::string> url, Ref<Image> target, std::function<void(bool shown)> onDone) {
  auto finish = [&onDone](bool shown) {
    if (onDone) onDone(shown);
  };
  if (!url || url->empty()) co_return;
  HttpCallPtr call = HttpClient::GetImage(*url);
  co_await WaitUntil([c = call.get()] { return c->isDone(); });  // `call` keeps it alive
  const HttpResponse& r = call->response();
  if (!r.answered() || r.status != 200) {
    Debug::LogWarning("Avatar download failed: " + (r.answered() ? "HTTP " + std::to_string(r.status) : r.error));
    finish(false);
    co_return;
  }
  SpritePtr picture = Sprite::FromPng(r.body, *url);
  if (!picture) {
    Debug::LogWarning("Avatar download gave no picture: " + *url);
    finish(false);
    co_return;
  }
  if (!target) co_return;
  // The picture is centred on its image at 100 pixels a unit, whatever its size.
  target->sprite = picture;
  finish(true);
}

}  // namespace engine
