/*
 * Builds the list of game specs once and hands out references.
 */
#include "tests/games/common/GameSpec.h"

namespace test {

GameSpec landlordSpec();

const std::vector<GameSpec>& gameSpecs() {
    static const std::vector<GameSpec> specs{
        landlordSpec(),
    };
    return specs;
}

} // namespace test
