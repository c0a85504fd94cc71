/*
 * Keeps the installed loader factory and the current update screen together in one shared slot
 * object. NewStateLoader calls the factory, or returns null when none is installed, so callers
 * must check the result. The screen is a plain pointer, not owned here.
 */
#include "core/state_loader.h"

#include "core/update_screen.h"
#include "engine/log.h"
#include "engine/single_instance.h"

namespace core {
namespace {
struct CoreSlots {
  StateLoaderFactory factory;
  UpdateScreen* screen = nullptr;
};
CoreSlots& Slots() { return engine::SingleInstance<CoreSlots>::Get(); }
}  // namespace

void SetStateLoaderFactory(StateLoaderFactory factory) { Slots().factory = std::move(factory); }

std::shared_ptr<StateLoader> NewStateLoader() {
  if (!Slots().factory) {
    engine::log::Error("no phased loader is installed: the state cannot load");
    return nullptr;
  }
  return Slots().factory();
}

UpdateScreen* UpdateScreen::Current() { return Slots().screen; }
void UpdateScreen::SetCurrent(UpdateScreen* screen) { Slots().screen = screen; }

}  // namespace core
