#include "world/PlaceholderEnemy.h"

#include "engine/core/GameObject.h"
#include "foundation/pools/PoolController.h"

HOPLIN_REGISTER_COMPONENT(PlaceholderEnemy);
HOPLIN_REGISTER_COMPONENT(PlaceholderPooledObject);

void PlaceholderEnemy::ReturnToPool() {
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledEntity(kind_, gameObject());
}

void PlaceholderPooledObject::ReturnToPool() {
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledObject(kind_, gameObject());
}
