// Runs some code in a child process and returns what it wrote to standard error.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace me::test {

// `debug`: whether MK_DEBUG is in the child's environment (set to the empty text).
inline std::string child_stderr(bool debug, const std::function<void()>& body) {
  int fds[2];
  if (pipe(fds) != 0) return "<pipe failed>";
  std::fflush(stderr);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    dup2(fds[1], 2);
    close(fds[1]);
    if (debug)
      setenv("MK_DEBUG", "", 1);
    else
      unsetenv("MK_DEBUG");
    body();
    std::fflush(stderr);
    _exit(0);
  }
  close(fds[1]);
  std::string out;
  char buf[512];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, size_t(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out += "<child failed>";
  return out;
}

}  // namespace me::test
