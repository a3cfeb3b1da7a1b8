#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

// Small adapters of scene objects to the platform the game runs on.

// Keeps its object alive across scene loads.
class DontDestroyOnLoadHandler : public engine::Component {
    HOPLIN_COMPONENT(DontDestroyOnLoadHandler)
public:
    template <class V>
    void Fields(V& /*v*/) {}
    void Awake() override;
};

// Keeps its object only on Android; elsewhere it switches it off at creation.
class GameObjectDisabledNotOnAndroid : public engine::Component {
    HOPLIN_COMPONENT(GameObjectDisabledNotOnAndroid)
public:
    template <class V>
    void Fields(V& /*v*/) {}
    void Awake() override;
};

// Keeps its object only on iOS, which this game is not built for: it switches it off at creation.
class GameObjectDisabledNotOnIOS : public engine::Component {
    HOPLIN_COMPONENT(GameObjectDisabledNotOnIOS)
public:
    template <class V>
    void Fields(V& /*v*/) {}
    void Awake() override;
};
