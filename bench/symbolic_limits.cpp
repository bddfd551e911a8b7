// The largest symbolic inputs: each either answers or is refused by the algebra's limits on
// the size of its work. Every case runs once in a child process of its own, so the time and
// the peak memory reported (counters "seconds" and "peak_MB") are that case's alone; the
// outcome's first characters are the benchmark's label. "cpu_seconds" is the child's
// processor time, which a loaded machine changes less than the wall time.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "py/compare.h"
#include "py/methods.h"
#include "py/operators.h"
#include "py/text.h"
#include "pysym/symbolic_values.h"

namespace {

using py::PyResult;
using py::Value;

Value expr(const char* text) { return py::sympy_call("S", std::vector<Value>{py::new_str(text)}).value(); }

std::string shown(const PyResult& r) {
  std::string s = r.ok() ? py::value_repr(r.value()) : r.error().debug_text();
  return s.size() > 60 ? s.substr(0, 60) + "... (" + std::to_string(s.size()) + " chars)" : s;
}

// e = (e + 1)*(e + 2), `times` times from x: a tree that doubles at every step.
PyResult doubling(int times) {
  Value e = expr("x");
  for (int i = 0; i < times; ++i) {
    PyResult a = py::op_add(e, Value(int64_t(1)));
    if (!a.ok()) return a;
    PyResult b = py::op_add(e, Value(int64_t(2)));
    if (!b.ok()) return b;
    PyResult p = py::op_mul(a.value(), b.value());
    if (!p.ok()) return p;
    e = p.value();
  }
  return e;
}

struct Case {
  const char* name;
  std::function<PyResult()> run;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"poly_trinomial_24", [] { return py::sympy_call("Poly", std::vector<Value>{expr("(x+y+1)**24"), expr("x")}); }},
      {"expand_four_symbols_64", [] { return py::call_method(expr("(x+y+z+t)**64"), "expand", {}); }},
      {"expand_three_powers_64",
       [] { return py::call_method(expr("(x+1)**64*(y+1)**64*(z+1)**64"), "expand", {}); }},
      {"diff_40", [] {
         return py::sympy_call("diff", std::vector<Value>{expr("tan(x)*exp(x**2)/(1+x)"), expr("x"), Value(int64_t(40))});
       }},
      {"doubling_23_times", [] { return doubling(23); }},
      {"print_doubled_16_times", [] {
         PyResult e = doubling(16);
         if (!e.ok()) return e;
         return PyResult(py::new_str(std::to_string(py::value_repr(e.value()).size()) + " chars"));
       }},
      {"compare_doubled_16_times", [] {
         PyResult a = doubling(16), b = doubling(16);
         if (!a.ok()) return a;
         if (!b.ok()) return b;
         return PyResult(Value(py::value_eq(a.value(), b.value())));
       }},
      // Within the limits: answered.
      {"poly_binomial_64", [] { return py::sympy_call("Poly", std::vector<Value>{expr("(x+1)**64"), expr("x")}); }},
      {"expand_binomial_64", [] { return py::call_method(expr("(x+1)**64"), "expand", {}); }},
  };
  return all;
}

// Runs the case in a child; the child writes its seconds and outcome back through a pipe.
void run_in_child(benchmark::State& state, const Case& c) {
  for (auto _ : state) {
    int fds[2];
    if (pipe(fds) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    const pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      const auto t0 = std::chrono::steady_clock::now();
      const std::string outcome = shown(c.run());
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      const std::string message = std::to_string(seconds) + "\n" + outcome;
      if (write(fds[1], message.data(), message.size()) < 0) _exit(1);
      _exit(0);
    }
    close(fds[1]);
    std::string message;
    char buf[512];
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) message.append(buf, size_t(n));
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const size_t line = message.find('\n');
    if (line == std::string::npos) {
      state.SkipWithError("the case did not finish");
      return;
    }
    const double seconds = std::stod(message.substr(0, line));
    state.SetIterationTime(seconds);
    state.counters["seconds"] = seconds;
    state.counters["cpu_seconds"] = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                                    1e-6 * double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    state.counters["peak_MB"] = double(usage.ru_maxrss) / 1024.0;
    state.SetLabel(message.substr(line + 1));
  }
}

struct Registered {
  Registered() {
    for (const Case& c : cases())
      benchmark::RegisterBenchmark(c.name, [&c](benchmark::State& s) { run_in_child(s, c); })
          ->Iterations(1)
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
  }
} registered;

}  // namespace
