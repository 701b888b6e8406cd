// The platform without a window or a sound card, on a virtual clock. Files and HTTP are real.
#pragma once

#include <chrono>
#include <cstdint>

#include "platform/curl_http.h"
#include "platform/headless/cairo_canvas.h"
#include "platform/headless/outbox.h"
#include "platform/headless/recorders.h"
#include "platform/headless/virtual_device.h"
#include "platform/platform.h"

namespace platform::headless {

struct HeadlessOptions {
  Directories directories;
  std::uint64_t seed = 1;
  std::chrono::milliseconds unixTimeAtStart{1'700'000'000'000};
  bool permissionGranted = true;
  /// Stands in for the real file system when set; it must outlive the platform.
  FileOperations* fileOperations = nullptr;
  /// The same for a real window and a real sound card, which the benchmark plays on.
  Canvas* canvas = nullptr;
  Audio* audio = nullptr;
};

/// The game gets `services`; whoever drives it works the other members.
struct HeadlessPlatform {
  explicit HeadlessPlatform(const HeadlessOptions& options);
  HeadlessPlatform(const HeadlessPlatform&) = delete;
  HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

  /// Polls until no request or task is under way, waiting in real time; no game time passes.
  void settle();

  Outbox outbox;
  TaskQueue tasks;
  VirtualClock clock;
  Random random;
  CairoCanvas canvas;
  QueuedInput input;
  RecordingAudio audio{outbox};
  PosixFileOperations realFileOperations;
  Files files;
  PresetPermission storagePermission;
  CurlHttp http;
  RecordingLinks links{outbox};
  RecordingApp app{outbox};
  VirtualDevice device;
  RecordingAnalytics analytics{outbox};
  RecordingGameServices gameServices{outbox, tasks};

  Platform services;
};

}  // namespace platform::headless
