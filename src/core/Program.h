// The program's entry: command line, window, start-up and the idle loop.
#pragma once

int RunProgram(int argc, char** argv);
