// Files anyone may have put anything in place of: the player's kennel and
// journal, the settings file, the game's pictures, sounds and maps. A folder,
// a FIFO, a device, a link or a file far too long may stand at any of their
// names. These are the platform's one way to read, replace and set aside such
// a file: reading never waits on what is not a file, replacing never loses
// the old file and never writes through a name someone else planted, and
// setting aside never deletes anything.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/PlatformTypes.h"

// Opens the file for reading when it is a regular file (a link to one is
// followed); -1 otherwise, with the reason in `status` when given. What is
// not a regular file is refused by its type before it is opened, and the
// opening itself never waits, so a FIFO or a device cannot hang the game.
int OpenRegularFile(const std::filesystem::path& path, SaveFileStatus* status = nullptr);

// The whole file when it is a regular file of at most `limit` bytes; a
// longer one is TooLong without being read beyond the limit.
SaveFileContents ReadRegularFile(const std::filesystem::path& path, size_t limit);

// Replaces the file with `bytes` in one step. The bytes go to a new file of
// a unique name in the file's own folder (created exclusively, never through
// a link), reach the disk, and the new file is renamed over the old one; the
// folder is then synced, so that the rename survives a power cut too. A
// link is saved through to the file it ends at, as editors do, so the linked
// file stays the one in use. The new file keeps the old one's permissions.
// False when the file could not be replaced: the old one is untouched and no
// new file is left. Anything but a regular file at the end of the name (a
// folder, a FIFO, a device, a dangling link) is never replaced.
bool ReplaceRegularFile(const std::filesystem::path& path, std::string_view bytes);

// Renames the entry to its own name with ".bad" added or, when that name is
// taken, ".bad.2", ".bad.3" ... up to ".bad.99", never replacing anything. A
// folder is never moved: it is the player's. The new name (without its
// folder), or empty when nothing was renamed.
std::string SetAsideUnderFreeName(const std::filesystem::path& path);

// Tells the observer of syncs (PlatformTesting.h) that `synced`, a file or a
// folder, has been made to reach the disk.
void ReportFileSync(const std::filesystem::path& synced);
