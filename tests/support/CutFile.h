#pragma once

#include <string>

#include <sys/types.h>

// Has another process cut the file at path to length bytes, and waits for it to finish.
void CutFile(const std::string& path, off_t length);
