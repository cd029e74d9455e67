// The program's directory and the files in it.
#pragma once

#include <string>

// The folder that holds the program, its art/, audio/ and data files. Taken
// from THISTLEBROOK_PROGRAM_DIR when set (tests), else the executable's folder.
const std::string& ProgramDirectory();
void SetProgramDirectory(const std::string& directory);

// The full path of a file named relative to the program's directory, such as
// "art/if00.bmp".
std::string ProgramPath(const std::string& relativeName);

// Whether the program's directory holds an entry whose name equals `name`
// compared without regard to case.
bool ProgramFileExists(const std::string& name);
