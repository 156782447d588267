// Xvfb picks a free display number itself and writes it to a pipe (-displayfd) once it
// accepts connections, so there is neither a race for a number nor a wait by guesswork.
#include "support/VirtualDisplay.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

TVirtualDisplay::TVirtualDisplay(int width, int height)
{
    // Xvfb gets the pipe's write end by number and inherits it across exec.
    int ready[2];
    if (pipe(ready) != 0) {
        problem_ = "no pipe for Xvfb";
        return;
    }
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    const std::string fd = std::to_string(ready[1]);
    const pid_t pid = fork();
    if (pid == 0) {
        close(ready[0]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        // This runs only if exec failed. The write end then closes with no data, so the parent
        // reads nothing and reports a failed start.
        _exit(127);
    }
    // With its own write end closed, the parent reads end-of-file as soon as the child's copy goes
    // away, rather than blocking.
    close(ready[1]);
    if (pid < 0) {
        close(ready[0]);
        problem_ = "could not start Xvfb";
        return;
    }
    std::string number;
    pollfd wait{ready[0], POLLIN, 0};
    char c;
    while (poll(&wait, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (number.empty()) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        problem_ = "Xvfb did not start (is it installed? scripts/deps.sh installs it)";
        return;
    }
    pid_ = pid;
    name_ = ":" + number;
    // The old DISPLAY is saved so the destructor can put it back, or unset the variable if there
    // was none.
    if (const char* display = std::getenv("DISPLAY")) {
        hadDisplay_ = true;
        previousDisplay_ = display;
    }
    setenv("DISPLAY", name_.c_str(), 1);
}

TVirtualDisplay::~TVirtualDisplay()
{
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // waitpid is retried when a signal interrupts it, so the child is always reaped.
    while (waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
    if (hadDisplay_)
        setenv("DISPLAY", previousDisplay_.c_str(), 1);
    else
        unsetenv("DISPLAY");
}
