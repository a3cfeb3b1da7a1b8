/*
 * A depth-limited recursive walk clears the containers, then assigning null frees whatever it
 * left.
 */
#include "engine/reflect/JsonDiscard.h"

namespace engine {
namespace {

void EmptyContainers(Json& json, int levelsLeft) {
    // Bounds the recursion: with a limit of 1, the root's children return here still full and the
    // root's clear() frees them.
    if (levelsLeft <= 0)
        return;
    if (json.is_object()) {
        auto& members = json.get_ref<Json::object_t&>();
        for (auto& member : members)
            EmptyContainers(member.second, levelsLeft - 1);
        members.clear();
    } else if (json.is_array()) {
        auto& elements = json.get_ref<Json::array_t&>();
        for (Json& element : elements)
            EmptyContainers(element, levelsLeft - 1);
        elements.clear();
    }
}

}  // namespace

void DiscardJson(Json& json, int maxDepth) {
    EmptyContainers(json, maxDepth);
    json = nullptr;
}

}  // namespace engine
