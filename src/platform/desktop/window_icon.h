#pragma once

struct SDL_Window;

namespace platform {

/// Gives the window the picture `app_icon#icon`, if the content has it.
void SetWindowIcon(SDL_Window* window);

}  // namespace platform
