#pragma once

#include <optional>
#include <string>

struct EnemyPackDataConverter;

// The ranges a remote enemy-pack row must keep to: a pack size from 0 to kMaxEnemiesPerPack, a
// spawn rate of 0 or more seconds (or -1, which never respawns), and every amount, speed, range,
// duration, chance and drop finite and not negative. Nothing when the row keeps to them, else
// what is wrong with it.
std::optional<std::string> EnemyPackRowOutOfBounds(const EnemyPackDataConverter& row);
