#include "engine/core/Deployment.h"
#include "engine/core/Log.h"
#include "libQuenmarix/ZNetwork/SocketEngine.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

bool installConfiguredSubstitution() {
    const std::string path = engine::deployment()["substitution_table"].asString();
    if (path.empty()) return false;
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const auto tables = file ? SubstitutionTables::parse(bytes) : std::nullopt;
    if (!tables) {
        engine::log::error("substitution_table {} is not two 256-byte permutations; the built-in tables stay", path);
        return false;
    }
    CMSocketEngine::GetInstance()->SetSubstitutionTables(*tables);
    return true;
}
