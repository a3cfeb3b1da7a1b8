/*
 * Hands a pooled object back under the kind that Setup stored, doing nothing without a pool
 * controller.
 */
#include "world/PlaceholderEnemy.h"

#include "engine/core/GameObject.h"
#include "foundation/pools/PoolController.h"

HOPLIN_REGISTER_COMPONENT(PlaceholderPooledObject);

void PlaceholderPooledObject::ReturnToPool() {
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledObject(kind_, gameObject());
}
