#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Singleton.h"
#include "engine/reflect/EnumNames.h"

// The remote configuration and cloud-save client.
class RemoteConfigController : public engine::Singleton<RemoteConfigController> {
    HOPLIN_COMPONENT(RemoteConfigController)
public:
    // The kinds of progress that are cloud-saved, each under its own key.
    enum class CloudSaveType : int {
        All = 0,
        Currency = 1,
        PlayerUpgrade = 2,
        PrototypeUpgrade = 3,
        FarmUpgrade = 4,
        ProgressionRoom = 5,
        CompletedMission = 6,
        PurchasedItem = 7,
        Inventory = 8,
        FirebaseID = 9,
    };
    HOPLIN_NESTED_ENUM(CloudSaveType, All, Currency, PlayerUpgrade, PrototypeUpgrade, FarmUpgrade,
                       ProgressionRoom, CompletedMission, PurchasedItem, Inventory, FirebaseID)

    template <class V>
    void Fields(V& /*v*/) {}

    // The one way to ask for a cloud save of a kind of progress. Only heard while the online
    // services are ready, signed in and cloud save is enabled; otherwise nothing happens.
    void RequestSaveCloud(CloudSaveType kind);

    // For callers that may run before the controller exists.
    static void RequestSaveCloudIfPresent(CloudSaveType kind);

private:
    bool IsCloudSaveAvailable() const;
};
