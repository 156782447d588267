#include "MessageBox.h"

#include <SDL.h>

#include <cstdio>

void ShowMessage(const std::string& title, const std::string& text, TMessageKind kind)
{
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    Uint32 flags = SDL_MESSAGEBOX_INFORMATION;
    if (kind == TMessageKind::Warning) flags = SDL_MESSAGEBOX_WARNING;
    if (kind == TMessageKind::Error) flags = SDL_MESSAGEBOX_ERROR;
    // Without a display this fails quietly; stderr already has the text.
    SDL_ShowSimpleMessageBox(flags, title.c_str(), text.c_str(), nullptr);
}
