/*
 * Keeps one hook set in a function-local static, built on first use, so installers and readers
 * share it.
 */
#include "data/store_services.h"

namespace data {

StoreServices& Services() {
  static StoreServices services;
  return services;
}

void ResetServicesForTests() { Services() = StoreServices{}; }

std::optional<GuideStep> CurrentGuideStep() {
  auto& hook = Services().currentGuideStep;
  return hook ? hook() : std::nullopt;
}

}  // namespace data
