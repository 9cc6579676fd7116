/*
 * Drives MainParseJson through whole starts against a local look-up server and judges it by the
 * PlayerPrefs it leaves. A test sets status and answer, then calls StartOnce, and the server's
 * handler reads both when the request comes. StartOnce resets the engine but keeps the prefs, so
 * calling it twice plays two starts of the same installation.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "platform/app/Settings.h"
#include "platform/core/GameObject.h"
#include "platform/http/LoopbackServer.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/routines/Routines.h"
#include "social/MainParseJson.h"
#include "social/SocialFixture.h"

using namespace engine;

namespace {

// The look-up service's answers are set per test: the real backend always
// answers well, and these tests are about the answers it never gives.
class MainParseJsonTest : public SocialTest {
 protected:
  void SetUp() override {
    SocialTest::SetUp();
    server.routes().Get("/", [this](const httplib::Request&, httplib::Response& res) {
      ++lookups;
      res.status = status;
      res.set_content(answer, "application/json");
    });
    // The address is put into the settings once the server runs, and before any test adds the
    // component.
    server.Start();
    Settings::Set("iplookup.url", server.url(""));
  }
  void TearDown() override {
    // The server stops first, because its handler uses members of this fixture.
    server.Stop();
    Settings::Clear();
    SocialTest::TearDown();
  }
  // One start of the component; waits until its look-ups are answered.
  MainParseJson* StartOnce() {
    Engine::Reset();
    auto* parser = GameObject::Create("Region")->AddComponent<MainParseJson>();
    // Without this frame no routine would be running yet, and the wait for a count of zero would
    // end at once.
    Frames(1);  // Start sends the look-ups
    EXPECT_TRUE(FramesUntil([] { return Routines::Count() == 0; }));
    return parser;
  }
  // The default tells a key that was never written from one stored as an empty text; the flag's
  // key is often the latter.
  static std::string Pref(const char* key) { return PlayerPrefs::GetString(key, "<none>"); }

  LoopbackServer server;
  // Atomic, because the handler counts on a server thread while the test reads. The plain status
  // and answer are changed only between starts, when no look-up is open.
  std::atomic<int> lookups{0};
  int status = 200;
  std::string answer = R"({"ip":"127.0.0.1","country":"Germany","cc":"DE"})";
};

TEST_F(MainParseJsonTest, AFoundCountryIsStoredAndItsFlagShownFromTheNextStart) {
  StartOnce();
  EXPECT_EQ(Pref("PlayerCountry"), "Germany");
  EXPECT_EQ(Pref("PlayerRegionalBlocs"), "European Union");
  EXPECT_EQ(Pref("CAllAPIForOnce"), "false");
  EXPECT_EQ(Pref("CountryFlagURL"), "") << "the first start knows no country yet";

  StartOnce();  // the bloc is new: one more look-up, then the keys agree
  EXPECT_EQ(Pref("NewPlayerRegionalBlocs"), "European Union");
  EXPECT_EQ(Pref("CountryFlagURL"), "https://flagcdn.com/de.svg");
  // Compared with the count so far, so it does not matter how many look-ups the first two starts
  // made.
  const int asked = lookups;
  StartOnce();
  EXPECT_EQ(lookups, asked) << "later starts make no look-up";
}

TEST_F(MainParseJsonTest, AFailedFirstLookUpIsTriedAgainAtTheNextStart) {
  struct Case {
    const char* what;
    int status;
    std::string answer;
  };
  // The cases fail at different steps. The first has a good country in its body, so only its
  // status 500 can refuse it; Japan is found in the table but has no bloc to store.
  const Case cases[] = {
      {"server error", 500, R"({"country":"Germany"})"},
      {"not JSON", 200, "<html>"},
      {"no country", 200, R"({"ip":"10.0.0.1"})"},
      {"country not in the table", 200, R"({"country":"Atlantis"})"},
      {"country without a bloc", 200, R"({"country":"Japan"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Empties the store, or the Egypt stored by the case before would still be there.
    PlayerPrefs::Close();
    status = c.status;
    answer = c.answer;
    StartOnce();
    EXPECT_EQ(Pref("CAllAPIForOnce"), "<none>");
    EXPECT_EQ(Pref("PlayerCountry"), "<none>");
    EXPECT_EQ(Pref("PlayerRegionalBlocs"), "<none>");
    EXPECT_EQ(Pref("CountryFlagURL"), "");
    // The prefs are kept this time: the failed start must have left nothing that stops this
    // look-up.
    status = 200;
    answer = R"({"country":"Egypt"})";
    StartOnce();
    EXPECT_EQ(Pref("PlayerCountry"), "Egypt");
    EXPECT_EQ(Pref("PlayerRegionalBlocs"), "African Union");
  }
}

TEST_F(MainParseJsonTest, WithoutTheServiceNothingButTheEmptyFlagIsStored) {
  server.Stop();
  StartOnce();
  EXPECT_EQ(Pref("CAllAPIForOnce"), "<none>");
  EXPECT_EQ(Pref("PlayerCountry"), "<none>");
  EXPECT_EQ(Pref("CountryFlagURL"), "");
  EXPECT_TRUE(Logged("country look-up failed"));
}

TEST_F(MainParseJsonTest, TableQueriesMatchNamesExactlyExceptTheRegionQuery) {
  auto* parser = StartOnce();
  // The table has only this long form. The short "Bolivia" finds no flag and no bloc, yet the
  // region query accepts it and answers Americas.
  const std::string longName = "Bolivia, Plurinational State of";
  EXPECT_EQ(parser->GetFlagByContryName(longName), "https://flagcdn.com/bo.svg");
  EXPECT_EQ(parser->GetRegionalBlocsByContryName(longName, "acronym"), "USAN");
  EXPECT_EQ(parser->GetFlagByContryName("Bolivia"), std::nullopt);
  EXPECT_EQ(parser->GetRegionalBlocsByContryName("Bolivia", "name"), std::nullopt);
  EXPECT_EQ(parser->GetReagonByContryName("Bolivia"), "Americas");
  EXPECT_EQ(parser->GetInfoByCallingCodes("20", "name"), "Egypt");
  // An unknown calling code gives the text "NotFound", where the flag and bloc queries give
  // nullopt.
  EXPECT_EQ(parser->GetInfoByCallingCodes("99999", "name"), "NotFound");
  EXPECT_EQ(MainParseJson::Fullname_REGIONAL_BLOC_ArrayList.size(), 10u);
  EXPECT_EQ(MainParseJson::Values_REGIONAL_BLOC_ArrayList, std::vector<int64_t>(10, 0));
}

}  // namespace
