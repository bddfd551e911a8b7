// Requests of any size against the built-in model: a text beyond the request bounds is
// refused, naming the bound, before it is read into values; the largest requests the
// model takes are still read whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "entries/figures_json.h"
#include "entries/solve_json.h"
#include "lib/model.h"
#include "model_support/solve_client.h"

namespace me::test {
namespace request_bounds_test {

const std::string kTooLong = "the request is too large: ";
const std::string kByteLimit = " bytes, and the limit is 262144 bytes (256 KiB).";
const std::string kValueLimit = ", and the limit is 10000 values (numbers, texts, lists and objects).";

// Appends `count` copies of `row` joined by `separator`, doubling what is already written,
// so that a million rows are written once.
void append_rows(std::string& text, const std::string& row, std::size_t count, const std::string& separator = ", ") {
  const std::size_t start = text.size();
  const std::size_t unit = row.size() + separator.size();
  text.reserve(start + unit * count);
  text += row;
  text += separator;
  for (std::size_t done = 1; done < count;) {
    const std::size_t more = std::min(done, count - done);
    text.append(text, start, more * unit);
    done += more;
  }
  text.resize(text.size() - separator.size());
}

std::string rows(const std::string& row, std::size_t count, const std::string& separator = ", ") {
  std::string text;
  append_rows(text, row, count, separator);
  return text;
}

TEST(RequestBounds, RequestsBeyondTheByteLimitAreRefusedUnread) {
  auto expect_refused = [](const std::string& request) {
    SCOPED_TRACE(request.substr(0, 80));
    Response r = solve(request);
    EXPECT_EQ(r.outcome, "INVALID_INPUT");
    EXPECT_EQ(r.message, kTooLong + std::to_string(request.size()) + kByteLimit);
    EXPECT_EQ(mk::figures_json(get_model(), request), "[]");
  };
  // A million rectangles; the same under a name that is no input; under a key nobody reads.
  // The three are edits of one text, so the test writes the ten megabytes about twice.
  const std::string rects = R"({"key":"composite_section_properties","inputs":{"rects":[)";
  std::string request = rects;
  append_rows(request, "[1,1,0,0]", 1000000, ",");
  request += "]}}";
  expect_refused(request);
  request.replace(rects.size() - 8, 5, "sizes");
  expect_refused(request);
  request.replace(0, rects.size(), R"({"key":"composite_section_properties","notes":[)");
  request.replace(request.size() - 2, 2, R"(,"inputs":{"rects":[[1,1,0,0]]}})");
  expect_refused(request);
  expect_refused(R"({"key":"rainflow_counting","inputs":{"history":[)" + rows("3", 500000) + "]}}");
  // One byte beyond the limit is refused; at the limit the request is read.
  request = R"({"key":"cantilever_point_load","inputs":{"L":"2 m","P":"5 kN","E":"200 GPa","I":"8e-6 m^4"}})";
  request.insert(request.size() - 1, std::string(mk::kMostRequestBytes - request.size(), ' '));
  EXPECT_EQ(solve(request).outcome, "SOLVED");
  request.insert(request.size() - 1, " ");
  expect_refused(request);
}

TEST(RequestBounds, ValuesBeyondTheCountAreRefusedWhereTheyAre) {
  // 2001 rows of four numbers are 10006 values in 26 kB: the reading stops at the 10001st.
  const std::string request =
      R"({"key":"composite_section_properties","inputs":{"rects":[)" + rows("[1,1,0,0]", 2001) + "]}}";
  Response r = solve(request);
  EXPECT_EQ(r.outcome, "INVALID_INPUT");
  EXPECT_EQ(r.message, kTooLong + "more than 10000 values at line 1 column 22048" + kValueLimit);
  // Under an ignored key the values count all the same.
  Response ignored = solve(R"({"key":"rainflow_counting","notes":[)" + rows("0", 10000) +
                           R"(],"inputs":{"history":"0, 5, -3"}})");
  EXPECT_EQ(ignored.outcome, "INVALID_INPUT");
  EXPECT_TRUE(ignored.message.starts_with(kTooLong + "more than 10000 values")) << ignored.message;
}

TEST(RequestBounds, TheLargestRequestsTheModelTakesAreReadWhole) {
  // The largest request the model answers: a truss loaded by 1000 rows, the most a matrix
  // input takes, each row of three numbers (4000 values and more), all added up on node 3.
  const std::string truss = R"({"key":"truss_member_forces","inputs":{"nodes":"0 0; 4 0; 2 3","members":"1-2, 2-3, 3-1",)"
                            R"("pin":"1","roller":"2","loads":[)" + rows("[3,0.000000000000001,-0.010000000000001]", 1000) +
                            "]}}";
  EXPECT_LT(truss.size(), std::size_t{100} << 10);
  Response loaded = solve(truss);
  EXPECT_EQ(loaded.outcome, "SOLVED") << loaded.message;
  // 1000 rows reach the procedure's own check, which takes 20 rectangles at most.
  Response rects = solve(R"({"key":"composite_section_properties","inputs":{"rects":[)" +
                         rows("[1.000000000000001,1.000000000000001,0.000000000000001,0.000000000000001]", 1000) +
                         "]}}");
  EXPECT_EQ(rects.outcome, "INVALID_INPUT");
  EXPECT_EQ(rects.message, "Composite section of rectangles (parallel-axis theorem): give 1 to 20 rectangles.");
  // 2000 points, the most a history takes, written as a text with every digit.
  Response history =
      solve(R"({"key":"rainflow_counting","inputs":{"history":")" + rows("-1234.5678901234567, 1234.5678901234567", 1000) +
            R"("}})");
  EXPECT_EQ(history.outcome, "SOLVED") << history.message;
  // 2001 points are the coercion's refusal, not the bound's.
  Response longer = solve(R"({"key":"rainflow_counting","inputs":{"history":[)" + rows("1, 2", 1000) + ", 3]}}");
  EXPECT_EQ(longer.message, "history: allows at most 2000 entries, got 2001.");
}

}  // namespace request_bounds_test
}  // namespace me::test
