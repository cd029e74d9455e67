// SDL's loaders of pictures and sounds read through a stream they open
// themselves, which would open whatever stands at the name and wait for ever
// on a FIFO. The platform hands them a stream over a regular file instead.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/PlatformTypes.h"

// A stream reading the file when it is a regular file (a link to one is
// followed); null otherwise, with the reason in `status` when given. The
// stream closes the file when it is closed.
SDL_RWops* OpenFileStream(const std::string& path, SaveFileStatus* status = nullptr);
