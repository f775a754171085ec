#pragma once

namespace standin {

/// Registers every game's table with the room servers; a game adds its one line here.
void addTableGames();

} // namespace standin
