/*
 * Clears the preferences on destruction even if no game was started.
 */
#include "RealGame.h"

#include "engine/util/Preferences.h"

namespace engine::test {

RealGame::~RealGame() {
    Stop();
    Preferences::ResetForTests();
}

}  // namespace engine::test
