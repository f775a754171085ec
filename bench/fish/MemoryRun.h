#pragma once
// The memory mode of the fish bench: half an hour of play on the engine alone.

namespace fishbench {

/// Thirty minutes of play on the stepped clock: whether the memory, the bullet pool and the parked fish stayed as
/// they were after five. Prints what it found.
bool thirtyMinutes();

} // namespace fishbench
