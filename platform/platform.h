// Everything that the game needs of the machine it runs on.
#pragma once

#include "platform/advertising.h"
#include "platform/analytics.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/game_services.h"
#include "platform/http.h"
#include "platform/input.h"
#include "platform/links.h"
#include "platform/random.h"
#include "platform/storage_permission.h"
#include "platform/task_queue.h"

namespace platform {

struct Platform {
  Clock& clock;
  Random& random;
  Canvas& canvas;
  Input& input;
  Audio& audio;
  Files& files;
  StoragePermission& storagePermission;
  Http& http;
  Links& links;
  App& app;
  Device& device;
  TaskQueue& tasks;

  // Null where the platform has no such client.
  Advertising* advertising = nullptr;
  Analytics* analytics = nullptr;
  GameServices* gameServices = nullptr;

  /// Delivers every asynchronous result that is ready. The main loop calls it once a turn.
  void poll() {
    device.poll();
    http.poll();
    tasks.run();
  }

  /// A result is on its way, so the main loop should sleep only briefly.
  bool busy() const { return http.busy() || !tasks.empty(); }
};

}  // namespace platform
