// Preloaded into a program, this writes one byte to its standard output for each frame that it has finished
// drawing. The game can thus be timed as it ships, with nothing built in for the purpose.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  static const auto swap =
      reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  swap(window);
  glFinish();
  if (write(STDOUT_FILENO, ".", 1) != 1) {
    std::abort();
  }
}
