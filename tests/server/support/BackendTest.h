#pragma once
// A test with its own empty database and a real server over it.

#include <gtest/gtest.h>

#include <memory>

#include "support/Api.h"
#include "support/BackendProcess.h"
#include "support/TestDatabase.h"

namespace backend_test {

class BackendTest : public ::testing::Test {
 protected:
  TestDatabase db;
  std::unique_ptr<BackendProcess> server = std::make_unique<BackendProcess>(db.location());
  Api api{server->url()};
};

}  // namespace backend_test
