#pragma once

#include <string>

#include "engine/math/AnimationCurve.h"
#include "foundation/containers/OrderedDictionary.h"
#include "player/data/ZapperBeamTypes.h"

// How each kind of beam looks: its texture, how many points its line has, how it wobbles and how
// wide it is along its length.
class ZapperBeamAsset {
public:
    struct ZapperBeamData {
        std::string Texture;
        int PointMaxCount = 0;
        int NoiseScale = 0;
        int NoiseSpeed = 0;
        float WidthMultiplier = 1.0f;
        engine::AnimationCurve Curve;
        int LayerSortingOrder = 0;

        template <class V>
        void Fields(V& v) {
            v("Texture", Texture);
            v("PointMaxCount", PointMaxCount);
            v("NoiseScale", NoiseScale);
            v("NoiseSpeed", NoiseSpeed);
            v("WidthMultiplier", WidthMultiplier);
            v("Curve", Curve);
            v("LayerSortingOrder", LayerSortingOrder);
        }
    };

    OrderedDictionary<ZapperBeamTypes::ZapperBeamType, ZapperBeamData> ZapperBeamDictionary;

    template <class V>
    void Fields(V& v) {
        v("ZapperBeamDictionary", ZapperBeamDictionary);
    }

    const ZapperBeamData* GetBeam(ZapperBeamTypes::ZapperBeamType type) const {
        return ZapperBeamDictionary.Find(type);
    }
};

using ZapperBeamData = ZapperBeamAsset::ZapperBeamData;
