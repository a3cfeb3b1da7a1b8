#pragma once

// An enemy row kept for the data files' layout; nothing creates or reads it.
struct EnemyData {
    int EnemyMaxHealth = 0;

    template <class V>
    void Fields(V& v) {
        v("EnemyMaxHealth", EnemyMaxHealth);
    }
};
