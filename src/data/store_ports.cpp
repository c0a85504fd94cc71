/*
 * Forwards the lookup and installation of the two ports to one engine::PortSlot per port type, so
 * callers of Instance reach whatever Install last put there.
 */
#include "data/game_port.h"
#include "data/tutorial_port.h"

namespace data {

GamePort& GamePort::Instance() { return engine::PortSlot<GamePort>::Get(); }
void GamePort::Install(std::shared_ptr<GamePort> port) { engine::PortSlot<GamePort>::Put(std::move(port)); }
TutorialPort& TutorialPort::Instance() { return engine::PortSlot<TutorialPort>::Get(); }
void TutorialPort::Install(std::shared_ptr<TutorialPort> port) { engine::PortSlot<TutorialPort>::Put(std::move(port)); }

}  // namespace data
