#pragma once

namespace content {

// Registers every generated picture and shape the game loads by path. Nothing is drawn until first use.
void RegisterArt();

}  // namespace content
