#pragma once
// The avatar download: a timed routine that fetches the picture at `url`
// and puts it on `target`, waiting across frames without blocking them.
// A missing address does nothing. A failed download, an answer other than
// 200, or bytes that are not a PNG picture leave the target's picture as it
// was and log a warning. A target destroyed meanwhile is left alone.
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
