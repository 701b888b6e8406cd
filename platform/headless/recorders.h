// Services that note in the outbox what they are asked to do.
#pragma once

#include "platform/analytics.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/game_services.h"
#include "platform/headless/outbox.h"
#include "platform/links.h"
#include "platform/reporter.h"

namespace platform::headless {

// Makes no sound. It notes what was started, and keeps the name and volume of the current music
// for whoever drives the app.
class RecordingAudio : public Audio {
 public:
  explicit RecordingAudio(Outbox& outbox) : outbox_(outbox) {}

  // The sound data and the volume are dropped; only the name is noted.
  void playEffect(const std::string& name, ByteView, double) override {
    outbox_.add(SoundPlayed{name});
  }
  void playMusic(const std::string& name, ByteView, double volume) override {
    outbox_.add(SoundPlayed{name});
    music_ = name;
    musicVolume_ = volume;
  }
  // Changes what musicVolume() tells, but adds no event.
  void setMusicVolume(double volume) override { musicVolume_ = volume; }
  // Leaves the volume as it was and adds no event.
  void stopAll() override { music_.clear(); }

  /// Empty while no music plays.
  const std::string& music() const { return music_; }
  double musicVolume() const { return musicVolume_; }

 private:
  // Held by reference, so the outbox must outlive the recorder. HeadlessPlatform declares it
  // first, and so destroys it last.
  Outbox& outbox_;
  std::string music_;
  double musicVolume_ = 1;
};

class RecordingLinks : public Links {
 public:
  explicit RecordingLinks(Outbox& outbox) : outbox_(outbox) {}

 private:
  // Nothing is opened, but the answer is success, so the caller goes on as if the address had been
  // launched.
  bool launch(const std::string& url) override {
    outbox_.add(UrlOpened{url});
    return true;
  }

  Outbox& outbox_;
};

class RecordingApp : public App {
 public:
  explicit RecordingApp(Outbox& outbox) : outbox_(outbox) {}

  void quit() override {
    // The exchange sets the flag and returns its old value, so only the first call adds an event,
    // however often quit() is called.
    if (!std::exchange(quitting_, true)) outbox_.add(QuitRequested{});
  }
  bool quitting() const override { return quitting_; }

 private:
  Outbox& outbox_;
  bool quitting_ = false;
};

class RecordingAnalytics : public Analytics {
 public:
  explicit RecordingAnalytics(Outbox& outbox) : outbox_(outbox) {}

  // Creation leaves no trace in the outbox; only events that are sent do.
  void create(const std::string&) override {}
  void send(const AnalyticsEvent& event) override { outbox_.add(event); }

 private:
  Outbox& outbox_;
};

/// The player starts signed in.
class RecordingGameServices : public GameServices {
 public:
  // The task queue is where the reports wait, so it too must outlive this object.
  RecordingGameServices(Outbox& outbox, TaskQueue& tasks) : outbox_(outbox), reports_(tasks) {}

  Subscription create(std::function<void(GameServicesReport)> listener) override;
  void signIn() override;
  void signOut() override;
  bool signedIn() const override { return signedIn_; }
  void submitScore(const std::string& leaderboardId, int score) override;
  void showLeaderboard(const std::string& leaderboardId) override;
  void loadLeaderboardDescriptions() override;
  void loadAllTimeScores(const std::string& leaderboardId) override;

  /// While false the player is signed out, and every sign-in fails.
  void setSignInAllowed(bool allowed);

 private:
  Outbox& outbox_;
  Reporter<GameServicesReport> reports_;
  // Decides how the next signIn() ends. signedIn_ is never true while this is false: signIn()
  // copies it, and setSignInAllowed(false) clears both.
  bool signInAllowed_ = true;
  bool signedIn_ = true;
};

}  // namespace platform::headless
