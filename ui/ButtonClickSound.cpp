#include "ui/ButtonClickSound.h"

#include "foundation/audio/AudioController.h"

void PlayButtonClickSound() {
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayButtonClick();
    }
}
