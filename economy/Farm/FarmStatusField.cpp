/*
 * Builds the farm's status text from the live farm view and hands that function to the current
 * application. The farm is looked up at each call, so the text follows scene changes.
 */
#include "economy/Farm/FarmStatusField.h"

#include <cmath>
#include <string>

#include "economy/Farm/AcornGeneratorView.h"
#include "engine/runtime/Application.h"

namespace {

std::string FarmStatusText() {
    const AcornGeneratorView* farm = AcornGeneratorView::Instance();
    if (!farm)
        return "none";
    if (!farm->IsUnlocked())
        return "locked";
    // Rounds down, so 12.9 stored of 40 reads "12/40".
    const auto whole = [](double acorns) {
        return std::to_string(static_cast<long long>(std::floor(acorns)));
    };
    return whole(farm->StoredAcorns()) + "/" + whole(farm->Capacity());
}

}  // namespace

void RegisterFarmStatusField() {
    static const engine::Application* registeredWith = nullptr;
    engine::Application* application = engine::Application::Current();
    if (!application || application == registeredWith)
        return;
    registeredWith = application;
    application->AddStatusField("farm", FarmStatusText);
}
