#pragma once
// A picture download for the kit's screens and the game's rows: a timed
// routine that fetches the PNG at `url` and puts it on `target`, waiting
// across frames without blocking them. A missing address does nothing. A
// failed download, an answer other than 200, or bytes that are not a PNG
// picture leave the target's picture as it was and log a warning. A target
// destroyed meanwhile is left alone. `onDone`, when given, learns whether
// the picture was shown.
//
//   StartCoroutine(DownloadPicture(record.avatar_url, rowImage));
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Ref.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Image.h"

namespace engine {

Routine DownloadPicture(std::optional<std::string> url, Ref<Image> target,
                        std::function<void(bool shown)> onDone = {});

}  // namespace engine
