#pragma once
// The thread that runs the HTTP exchanges (libcurl's multi interface), many
// at once. Internal to the HTTP client.
#include <functional>

#include "platform/http/HttpRequest.h"

namespace engine::http_detail {

using Finished = std::function<void(HttpResponse)>;

// Starts the worker, if it is not running, without an exchange.
void StartWorker();
// Queues an exchange; `finished` runs on the worker thread when it ends.
void Start(HttpRequest request, Finished finished);
// Waits up to `graceSeconds` for running exchanges, then drops the rest
// (their `finished` never runs) and stops the thread.
void Stop(double graceSeconds);

}  // namespace engine::http_detail
