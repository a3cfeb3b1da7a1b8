#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

// The starting point a new component is copied from: one field with its property, and the
// callbacks a component usually fills in.
class ScriptTemplate : public engine::Component {
    HOPLIN_COMPONENT(ScriptTemplate)
public:
    template <class V>
    void Fields(V& v) {
        v("_boolTest", _boolTest);
    }

    bool BoolTest() const { return _boolTest; }
    void SetBoolTest(bool value) { _boolTest = value; }

    void Awake() override {}
    void Start() override {}
    void Update() override {}
    void ExampleMethod() {}

private:
    bool _boolTest = false;
};
