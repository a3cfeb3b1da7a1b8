#pragma once

// The click every interface control plays, through the audio controller when there is one.
void PlayButtonClickSound();

// The sound of a panel coming up; `overShop` lets it play over the shop and loot-box panels.
void PlayPanelShowSound(bool overShop);
