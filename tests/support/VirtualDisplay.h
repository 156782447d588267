// A virtual X display (Xvfb) of its own for a test, with no window manager: started on a
// free display number, named in DISPLAY while it runs, ended with the object.
#pragma once

#include <string>
#include <sys/types.h>

class TVirtualDisplay {
public:
    // Starts Xvfb with one screen of the given size; Running() tells whether it came up and,
    // if not, Problem() why.
    TVirtualDisplay(int width, int height);
    ~TVirtualDisplay();
    TVirtualDisplay(const TVirtualDisplay&) = delete;
    TVirtualDisplay& operator=(const TVirtualDisplay&) = delete;

    bool Running() const { return pid_ > 0; }
    const std::string& Problem() const { return problem_; }
    const std::string& Name() const { return name_; }   // ":NN"

private:
    pid_t pid_ = -1;
    std::string name_;
    std::string problem_;
    std::string previousDisplay_;
    bool hadDisplay_ = false;
};
