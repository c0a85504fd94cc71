/*
 * Handles a component's enabled state, type name, routines and messages. The component keeps only
 * its own flags and receivers; activation and routines go through the scene of its owner, so these
 * calls first check that both exist.
 */
#include "engine/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The new flag is kept even when nothing is told to the scene.
  if (destroyed_ || !owner_ || !owner_->scene_ || !owner_->activeInHierarchy_) return;
  if (enabled)
    owner_->scene_->Activate(*this);
  else
    owner_->scene_->Deactivate(*this, false);
}

std::string Component::TypeName() const {
  Fields naming;
  // The naming pass writes nothing: every call but Name is a no-op in it.
  const_cast<Component*>(this)->DescribeAll(naming);
  // Base descriptions run first and each Name overwrites the last, so the most derived name
  // remains.
  if (!naming.name().empty()) return std::string(naming.name());
  const char* raw = typeid(*this).name();
  int status = 0;
  char* demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : raw;
  // The demangled buffer is malloc memory owned by the caller; the name was copied from it above,
  // and freeing null does nothing.
  std::free(demangled);
  return name;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  // The enabled flag is not consulted: a disabled component on an active object can still start
  // routines.
  if (destroyed_ || !owner_ || !owner_->scene_ || !owner_->activeInHierarchy_) {
    log::Warn("routine not started: '{}' is not active", owner_ ? owner_->name() : "");
    return {};
  }
  return owner_->scene_->routines_.Start(std::move(routine), this);
}

void Component::StopCoroutine(const RoutineHandle& routine) {
  if (owner_ && owner_->scene_) owner_->scene_->routines_.Stop(routine);
}

void Component::StopAllCoroutines() {
  if (owner_ && owner_->scene_) owner_->scene_->routines_.StopAll(this);
}

bool Component::ReceiveMessage(std::string_view name, const MessageArg& arg) {
  for (auto& r : messages_) {
    // Only the first receiver registered under a name is called.
    if (r.name == name) {
      r.call(*this, arg);
      return true;
    }
  }
  return false;
}

}  // namespace engine
