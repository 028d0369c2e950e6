// The least that a program with a window can do: it presents one cleared frame and waits to be ended.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <initializer_list>

int main() {
  SDL_Init(SDL_INIT_VIDEO);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_Window* window = SDL_CreateWindow("Bare window", 0, 0, 1920, 1080, SDL_WINDOW_OPENGL);
  if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) {
    SDL_Log("Cannot open a window: %s", SDL_GetError());
    return 1;
  }
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);

  SDL_Event event{};
  while (event.type != SDL_QUIT) {
    SDL_WaitEvent(&event);
  }
  return 0;
}
