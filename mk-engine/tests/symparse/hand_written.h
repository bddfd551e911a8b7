#pragma once
// Expression texts as people type them, each with the Python text it is rewritten into and a
// plain Python text for the same expression: the rewriting tests and the entry tests read the
// same rows.
namespace symparse::testing {

struct HandWritten {
  const char* text;
  const char* rewritten;  // what rewrite_expression_text makes of it
  const char* same_as;    // a plain Python text that parses to the same expression
};

inline constexpr HandWritten kHandWritten[] = {
    {"2x", "2*x", "2*x"},
    {"2 x", "2*x", "2*x"},
    {"2(x+1)", "2*(x+1)", "2*(x+1)"},
    {"x(x+1)", "x*(x+1)", "x*(x+1)"},
    {"(x+1)(x-1)", "(x+1)*(x-1)", "(x+1)*(x-1)"},
    {"(x+1)2", "(x+1)*2", "2*(x+1)"},
    {"xy", "x*y", "x*y"},
    {"xyz", "x*y*z", "x*y*z"},
    {"2pi", "2*pi", "2*pi"},
    {"3e2", "3e2", "300"},
    {"2e", "2*e", "2*e"},
    {"2ex", "2*e*x", "2*e*x"},
    {"x^2", "x**2", "x**2"},
    {"x\u00b2", "x**2", "x**2"},
    {"2\u00b7x", "2*x", "2*x"},
    {"2\u00d7x", "2*x", "2*x"},
    {"\u2212x", "-x", "-x"},
    {"\u03c0", "pi", "pi"},
    {"sin^2(x)", "(sin(x))**2", "sin(x)**2"},
    {"[x+1]*{2}", "(x+1)*(2)", "2*x+2"},
    {"x(2)", "x*(2)", "2*x"},
    {"sqrt(x)", "sqrt(x)", "x**(1/2)"},
};

}  // namespace symparse::testing
