#include "services/RemoteConfigController.h"

#include "engine/core/ComponentRegistry.h"

HOPLIN_REGISTER_COMPONENT(RemoteConfigController);

void RemoteConfigController::RequestSaveCloud(CloudSaveType /*kind*/) {
    if (!IsCloudSaveAvailable()) {
        return;
    }
}

void RemoteConfigController::RequestSaveCloudIfPresent(CloudSaveType kind) {
    if (RemoteConfigController* controller = Instance()) {
        controller->RequestSaveCloud(kind);
    }
}

bool RemoteConfigController::IsCloudSaveAvailable() const {
    // The online services are not signed in by anything yet, so cloud save is never available.
    return false;
}
