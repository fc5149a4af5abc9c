#pragma once

#include <string>

// Opens a regular file for reading: its descriptor, or -1 with errno set (EISDIR for a
// folder, EINVAL for a pipe or device). The open never waits, so a named pipe cannot hang
// the program.
int OpenRegularFile(const std::string& path);

// Reads an open file from where it stands to its end, appending to bytes: 0, or the error
// number (ENOMEM when memory runs out).
int ReadToEnd(int file, std::string& bytes);
