/*
 * Opens the path through the regular-file check, wraps the descriptor in a stdio stream and that
 * in an SDL stream which owns it, closing whatever is already open when a later step fails.
 */
#include "platform/FileStreams.h"

#include <unistd.h>

#include <cstdio>

#include "platform/RegularFiles.h"

SDL_RWops* OpenFileStream(const std::string& path, SaveFileStatus* status) {
  const int file = OpenRegularFile(path, status);
  if (file < 0) return nullptr;
  FILE* stream = fdopen(file, "rb");
  if (!stream) {
    close(file);
    if (status) *status = SaveFileStatus::Unreadable;
    return nullptr;
  }
  SDL_RWops* reader = SDL_RWFromFP(stream, SDL_TRUE);
  if (!reader) {
    std::fclose(stream);
    if (status) *status = SaveFileStatus::Unreadable;
  }
  return reader;
}
