/*
 * Covers services at work around the start of the game: saved location progress, the main thread's
 * queue, attribution and the connectivity probe. The fixture is ServicesStage itself under another
 * name, so its constructor has bound and started the container before a test body runs. Results
 * are read back through the saver, the event journal, logged lines and the requests that the
 * simulated network has seen.
 */
#include "game/save/data_local_saver.h"
#include "game/startup/attribution_initializer.h"
#include "services_stage.h"

namespace test {
namespace {

using StartupServicesTest = ServicesStage;

TEST_F(StartupServicesTest, TheActiveLocationIsTheFirstThatIsNotCompleted) {
  const GameConfig config{.partsInfo = {{.startLocation = LocName::Tutorial, .endLocation = LocName::Robbery},
                                        {.startLocation = LocName::MysteryBegins, .endLocation = LocName::School}}};
  DataLocalSaver saver;
  saver.Construct(config);
  const auto progress = [&] {
    return std::array{DataLocalSaver::GetActiveLocName(config.partsInfo.at(0)),
                      DataLocalSaver::GetActiveLocName(config.partsInfo.at(1)),
                      DataLocalSaver::GetActiveLocNameEndToEndIndex(),
                      DataLocalSaver::GetActiveLocNameEndToEndIndexNoQuest()};
  };
  EXPECT_EQ(progress(), (std::array{0, 0, 0, 0}));

  // DinnerWithFriends being done does not carry the first part's index past 1: the search stops at
  // the first gap.
  for (const char* name : {"Tutorial", "DinnerWithFriends", "MysteryBegins"}) {
    Prefs::SetInt(std::string("location_completed_") + name, 1);
  }
  Prefs::SetInt("location_completed_AlarmCall", 2);
  EXPECT_EQ(progress(), (std::array{1, 1, 1, 1}));

  for (const LocName name : EnumValues<LocName>()) DataLocalSaver::SaveLocationCompleted(name, true);
  EXPECT_EQ(progress(), (std::array{4, 2, 17, 6}));
}

TEST_F(StartupServicesTest, TheDispatcherRunsInOrderWhatIsPostedMeanwhileToo) {
  std::string order;
  MainThreadDispatcher::RunOnMainThread({this, [&] {
                                           order += 'a';
                                           // Posted while the queue is being run, so it goes
                                           // behind b but still runs in the same step, which gives
                                           // abc.
                                           MainThreadDispatcher::RunOnMainThread({this, [&] { order += 'c'; }});
                                         }});
  MainThreadDispatcher::RunOnMainThread({});
  MainThreadDispatcher::RunOnMainThread({this, [&] { order += 'b'; }});
  EXPECT_EQ(order, "");
  Step();
  EXPECT_EQ(order, "abc");

  // The base class's Restart, unlike the fixture's own, does not bind the services again, so this
  // post finds no dispatcher and must end in one logged error.
  Stage::Restart();
  MainThreadDispatcher::RunOnMainThread([] {});
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(StartupServicesTest, AttributionStartsWithTheConsentAndOneCustomerIdForGood) {
  const auto start = [&](ConsentStatus status) {
    Load("Attribution: {AttributionInitializer: {}}")->Get<AttributionInitializer>()->Initialize(status, false);
    Wait(1);
    return TakeEvents("attribution").at(0);
  };
  EXPECT_TRUE(
      start(ConsentStatus::NotRequired)
          .ends_with(
              R"("subject_to_regulation":null,"data_usage":null,"ads_personalization":true,"ad_storage":true})"));
  EXPECT_TRUE(WasLogged(" status code 200"));
  const std::string id = AttributionInitializer::GetCustomerId();
  EXPECT_TRUE(id.starts_with("User_") && id.size() == 41) << id;

  // Another seed, so that an id made afresh would differ; the old id in the second start's event
  // shows that it was kept.
  machine.seed = 2;
  Restart();
  EXPECT_TRUE(
      start(ConsentStatus::Obtained)
          .ends_with(
              id +
              R"(","subject_to_regulation":true,"data_usage":false,"ads_personalization":false,"ad_storage":false})"));
}

TEST_F(StartupServicesTest, TheProbeStopsAtTheFirstAnswerAndOnlyChangesAreRaised) {
  // A 500 does not count as an answer, so the probe goes on to the second address and stops there.
  machine.http.answers["https://example.com/"].status = 500;
  std::vector<bool> changes;
  Service<InternetConnectivityManager>().OnConnectedToInternet.Add(this,
                                                                   [&](bool online) { changes.push_back(online); });
  Wait(5.9);
  EXPECT_EQ(machine.http.requested, (Lines{"https://example.com/", "https://example.org/"}));
  EXPECT_TRUE(WasLogged("Web request error: "));

  Wait(7);
  // Status 0 stands for no answer at all. Repeated rounds with the same outcome raise nothing,
  // hence one true and one false below.
  machine.http.otherwise.status = 0;
  Wait(20);
  EXPECT_EQ(changes, (std::vector{true, false}));
}

}  // namespace
}  // namespace test
