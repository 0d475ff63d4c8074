#pragma once
// The devices a session window reaches. main makes each adapter once and lends it to every
// window; a null device is one the program has no adapter for, and its button stays disabled.

#include "platform/Kamera.h"
#include "platform/Skaner.h"
#include "platform/StolPomiarowy.h"

namespace imagomet::ui {

struct UrzadzeniaSesji {
  platform::Kamera *kamera = nullptr;
  platform::Skaner *skaner = nullptr;
  platform::StolPomiarowy *stol = nullptr; // the rulers
};

} // namespace imagomet::ui
