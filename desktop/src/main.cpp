#include <cstdio>

int main() {
  std::puts("MORKAT Mechanical Engineering 1.2.0 (model mechanical_engineering)");
  return 0;
}
