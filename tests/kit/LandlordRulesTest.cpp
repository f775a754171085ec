#include "Classes/Games/Landlord/GameLogic.h"

#include <gtest/gtest.h>

namespace {
}
