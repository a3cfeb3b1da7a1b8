/*
 * Hands the object back to the pool of its kind, doing nothing without a pool controller.
 */
#include "TestPooledObject.h"

#include "engine/core/GameObject.h"
#include "foundation/pools/PoolController.h"

HOPLIN_REGISTER_COMPONENT(TestPooledObject);

void TestPooledObject::ReturnToPool() {
    if (PoolController* pools = PoolController::Instance())
        pools->ReturnPooledObject(kind_, gameObject());
}
