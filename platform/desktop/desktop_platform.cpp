#include "platform/desktop/desktop_platform.h"

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <utility>

#include "platform/curl_http.h"
#include "platform/desktop/linux_device.h"
#include "platform/desktop/sdl_input.h"
#include "platform/desktop/threaded_audio.h"
#include "platform/desktop/window.h"

namespace platform::desktop {
namespace {

using namespace std::chrono;

class SystemClock : public Clock {
 public:
  milliseconds sinceStart() const override {
    return floor<milliseconds>(steady_clock::now() - start_);
  }
  milliseconds unixTime() const override {
    return floor<milliseconds>(system_clock::now().time_since_epoch());
  }

 private:
  steady_clock::time_point start_ = steady_clock::now();
};

/// A desktop asks nobody: the permission is granted unless the shared folder cannot be used at all.
class FolderPermission : public StoragePermission {
 public:
  FolderPermission(TaskQueue& tasks, Files& files) : tasks_(tasks), files_(files) {}

  Subscription request(std::function<void(bool)> onAnswer) override {
    return tasks_.post([this, onAnswer = std::move(onAnswer)] {
      const Path& folder = files_.sharedDir();
      onAnswer(!files_.exists(folder) || access(folder.c_str(), R_OK | X_OK) == 0);
    });
  }

 private:
  TaskQueue& tasks_;
  Files& files_;
};

class SystemLinks : public Links {
  // SDL hands the address to the opener as one argument, with no shell between.
  bool launch(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }
};

class DesktopApp : public App {
 public:
  void quit() override { quitting_ = true; }
  bool quitting() const override { return quitting_; }

 private:
  bool quitting_ = false;
};

}  // namespace

struct DesktopPlatform::Parts {
  Parts(const std::string& title, const Directories& directories)
      : window(title), files(fileOperations, directories) {}

  SystemClock clock;
  Random random{std::random_device()()};
  TaskQueue tasks;
  Window window;
  SdlInput input{window.handle()};
  ThreadedAudio audio;
  PosixFileOperations fileOperations;
  Files files;
  FolderPermission permission{tasks, files};
  CurlHttp http;
  SystemLinks links;
  DesktopApp app;
  LinuxDevice device{clock};

  Platform services{clock,      random, window.canvas(), input, audio,  files,
                    permission, http,   links,           app,   device, tasks};
};

DesktopPlatform::DesktopPlatform(const std::string& title, const Directories& directories)
    : parts_(std::make_unique<Parts>(title, directories)) {
  // Pictures are decoded on short-lived threads. With a heap for each, the C library would keep the
  // memory of freed pictures several times over.
  mallopt(M_ARENA_MAX, 1);
}

DesktopPlatform::~DesktopPlatform() = default;

Platform& DesktopPlatform::services() { return parts_->services; }

}  // namespace platform::desktop
