#include "engine/core/Deployment.h"
#include "libQuenmarix/ZNetwork/SocketEngine.h"

#include <string>

// Apart from the rest of the engine's file, so that only a program that reads deployment settings links them.
bool installConfiguredSubstitution() {
    const std::string path = engine::deployment()["substitution_table"].asString();
    return !path.empty() && installSubstitutionFile(path);
}
