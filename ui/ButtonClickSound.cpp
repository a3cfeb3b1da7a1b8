#include "ui/ButtonClickSound.h"

void PlayButtonClickSound() {}
