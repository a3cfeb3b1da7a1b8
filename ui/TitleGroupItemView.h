/*
 * Declares the heading row: its label is named in Fields, its transform is cached in Awake, and
 * Setup ignores the kind, so the caller supplies the text through SetText.
 */
#pragma once

#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/ObjectReference.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/pools/PooledBases.h"

// A pooled heading row of the list screens.
class TitleGroupItemView : public PooledObject {
    HOPLIN_COMPONENT(TitleGroupItemView)
public:
    engine::Ref<engine::ui::Text> _titleText;

    template <class V>
    void Fields(V& v) {
        v("_titleText", _titleText);
    }

    void Awake() override;

    void Setup(WorldTypes::ObjectType /*kind*/) override {}
    void ReturnToPool() override;
    // Sized for the saved language.
    void SetText(std::string_view title);

    // Null until Awake has filled the cache.
    engine::ui::RectTransform* Transform() const { return _transform.Get(); }

private:
    engine::Ref<engine::ui::RectTransform> _transform;
};
