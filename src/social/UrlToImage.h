#pragma once
// The avatar download of the game's rows: the kit's picture download
// (platform/social/PictureDownload.h) under the game's name. A missing
// address does nothing; a failed download, an answer other than 200, or
// bytes that are not a PNG picture leave the target's picture as it was and
// log a warning.
//
//   StartCoroutine(social::UrlToImage(record.avatar_url, rowImage));
#include <optional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Image.h"

namespace social {

engine::Routine UrlToImage(std::optional<std::string> url, engine::Ref<engine::Image> target);

}  // namespace social
