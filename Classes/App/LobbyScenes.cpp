#include "Classes/App/LobbyPorts.h"
#include "Classes/App/Registration.h"
#include "Classes/Services/SceneTable.h"

void registerLobbyScenes(LobbyPorts&) {
    // Each screen of the flow registers its factory here once it is built; a number without one shows an empty
    // scene.
    [[maybe_unused]] GSceneTable& table = GSceneTable::instance();
}
