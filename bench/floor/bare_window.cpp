// The floor of the window start benchmark: the least an SDL2 + OpenGL program does before its
// first frame is on screen. It opens a window of morkat's size with the same OpenGL context
// morkat asks for, clears it to sixteen coloured stripes (the start probe counts a frame as
// drawn once it shows more than eight colours), swaps, and then waits for events until it is
// closed or ended.
// usage: bench-bare-window [title]
#include <SDL.h>

#include <GL/gl.h>

int main(int argc, char** argv) {
  const char* title = argc > 1 ? argv[1] : "BARE";
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 2);
  const int width = 1320, height = 860;
  SDL_Window* window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       static_cast<SDL_WindowFlags>(SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) return 1;
  SDL_GLContext gl = SDL_GL_CreateContext(window);
  if (!gl) return 1;
  SDL_GL_MakeCurrent(window, gl);
  SDL_GL_SetSwapInterval(1);
  bool running = true;
  while (running) {
    int w = width, h = height;
    SDL_GL_GetDrawableSize(window, &w, &h);
    glViewport(0, 0, w, h);
    glEnable(GL_SCISSOR_TEST);
    constexpr int kStripes = 16;
    for (int i = 0; i < kStripes; ++i) {
      glScissor(w * i / kStripes, 0, w * (i + 1) / kStripes - w * i / kStripes, h);
      glClearColor(static_cast<float>(i) / kStripes, 0.5f, 1.0f - static_cast<float>(i) / kStripes, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    SDL_GL_SwapWindow(window);
    SDL_Event event;
    if (!SDL_WaitEvent(&event)) break;
    do {
      if (event.type == SDL_QUIT) running = false;
    } while (SDL_PollEvent(&event));
  }
  SDL_GL_DeleteContext(gl);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
