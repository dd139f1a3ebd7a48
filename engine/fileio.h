// Reading a whole data file, with the standard messages for what goes wrong.
#pragma once

#include <string>

// The standard message for a failed open or read with this errno value: "File not found",
// "Access denied", or the system's own text for anything else.
std::string IoErrorMessage(int error);

// The whole content of the file at `path`. Throws EInOutError (verbs.h), carrying `path`, when
// the file cannot be opened or read, or is not a regular file: a folder, a named pipe or a device
// gives "Access denied".
std::string ReadFileBytes(const std::string& path);
