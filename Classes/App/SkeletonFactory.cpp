#include "Classes/App/Registration.h"
#include "engine/scene/Armature.h"
#include "engine/ui/LayoutReader.h"

void installSkeletonFactory() {
    // A layout's skeleton is the engine's armature of the file it names, playing the movement it names.
    engine::ui::layoutReader().setSkeletonFactory(
        [](const std::string& file, const std::string& movement) -> engine::Ref<engine::Node> {
            return engine::Armature::createFromFile(file, movement);
        });
}
