#include "Classes/App/Registration.h"
#include "Classes/Services/CGSceneHelper.h"

void destroyLobbySingletons() {
    // Pages and helpers go first, then the navigator (which owns the log-on and room receivers), then the overlays
    // that the ones before may still have used while going.
    CGSceneHelper::destroyInstance();
}
