#include "platform/services/services.h"

#include "platform/services/store/stand_in_store.h"

namespace platform {

void BindServices(engine::Container& services) { services.Bind<StandInStore>().As<engine::Store>(); }

}  // namespace platform
