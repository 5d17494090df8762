/*
 * Registers the component and, on creation, passes it to becomeRunLong with its static reference.
 */
#include "online/icloud_data_manager.h"

#include "core/game/run_long.h"

namespace zestora {

ENGINE_COMPONENT(iCloudDataManager);

void iCloudDataManager::onCreate() {
    becomeRunLong(*this, instance);
}

}  // namespace zestora
