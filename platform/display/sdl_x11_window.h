// The X11 window behind an SDL window, for the SDL display. Its own file because SDL's window
// system header brings Xlib, whose Display type is not ours. Platform-internal.
#pragma once

struct SDL_Window;

// The X window id of `window`; 0 when SDL does not run it on X11.
unsigned long sdlX11Window(SDL_Window* window);
