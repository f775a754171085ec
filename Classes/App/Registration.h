#pragma once

#include "Classes/Services/GameCatalogue.h"

class LobbyPorts;

/// Fills the navigator's scene table and plugs the screens' parts of the ports in.
void registerLobbyScenes(LobbyPorts& ports);
/// Fills the lobby's table of page openers and plugs the pages' parts of the ports in; makes the navigator.
void registerLobbyPages(LobbyPorts& ports);
/// The lobby's names and preload lists of every kind, and the engines of the games that are built.
void registerGames(GameCatalogue& catalogue);
/// Lets layouts hold skeletal animations: each `Skeleton` node becomes an armature of its file.
void installSkeletonFactory();
/// Ends the lobby's process-wide services, in the order in which they may still use one another.
void destroyLobbySingletons();
