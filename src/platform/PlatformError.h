// Failures of the platform layer that the game reports to the player by message.
#pragma once

#include <stdexcept>
#include <string>

// A file could not be read or is not what it should be; the message names the file.
class TFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// There is no display or no renderer for the game window.
class TDisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
