#pragma once
// A small client of the backend for tests: the game ids and keys the
// server is configured with, and calls that return status and JSON.

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

namespace backend_test {

inline const std::string kGame = "3f1c2a9e-7b4d-4e21-9a6f-0c5d8e2b7a14";
inline const std::string kKey = "TmFyY3J1c2hQdWJLZXkx";
inline const std::string kDevGame = "8a2e6d40-1f3b-4c7a-b5e9-2d7f0a9c6e31";
inline const std::string kDevKey = "RGV2VGFybWFjcnVzaDAy";

struct Answer {
  int status = 0;
  nlohmann::json json;  // null when the body is not JSON
  std::string body;

  const nlohmann::json& data() const { return json.at("data"); }
  std::string errorCode() const { return json.at("error").at("code").get<std::string>(); }
};

struct Guest {
  std::string unnyId;
  std::string token;
};

class Api {
 public:
  explicit Api(const std::string& url, std::string game = kGame, std::string key = kKey)
      : client_(url), game_(std::move(game)), key_(std::move(key)) {
    client_.set_read_timeout(30, 0);
    client_.set_tcp_nodelay(true);
    client_.set_keep_alive(true);  // as the game's client: score submits then take the server's direct path
  }

  // A call under /v1/games/{game}; `token` adds the Bearer header.
  Answer Call(const std::string& method, const std::string& path, const std::string& body = "",
              const std::string& token = "", const std::string& contentType = "application/json");
  // A call on an absolute path, without the game's key.
  Answer Raw(const std::string& method, const std::string& path, const std::string& body = "",
             const httplib::Headers& headers = {}, const std::string& contentType = "application/json");

  Guest NewGuest(const std::string& name);
  Answer Submit(const Guest& guest, const std::string& board, double score);
  Answer Board(const std::string& board, const std::string& token = "", int limit = 100);
  // A promo form post; answers plain text.
  Answer Promo(const std::string& script, const httplib::Params& form);

  std::string key() const { return key_; }
  void SetKey(std::string key) { key_ = std::move(key); }

 private:
  httplib::Client client_;
  std::string game_;
  std::string key_;
};

}  // namespace backend_test
