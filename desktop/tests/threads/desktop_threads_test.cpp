// The desktop's once-only data and its renderer seen from several worker threads at once.
// ctest runs each case in a process of its own, so the threads also race for the first
// set-up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "data/catalog.h"
#include "render/svg_render.h"

namespace desktop_threads_test {

TEST(SvgRender, WorkerThreadsDrawTheSameImageAtTheSameTime) {
  const std::string svg =
      "<svg viewBox=\"0 0 260 120\" xmlns=\"http://www.w3.org/2000/svg\" width=\"260\" height=\"120\">"
      "<text x=\"10\" y=\"40\" font-family=\"monospace\" font-size=\"14\">tau = 61.1 MPa</text>"
      "<text x=\"10\" y=\"90\" font-size=\"15\" font-weight=\"600\">Stress along the shaft</text></svg>";
  std::vector<FigureImage> images(4);
  std::vector<std::thread> workers;
  for (FigureImage& image : images)
    workers.emplace_back([&svg, &image] { image = rasterize_svg(svg, 2.0f).value_or(FigureImage{}); });
  for (std::thread& worker : workers) worker.join();
  const FigureImage expected = rasterize_svg(svg, 2.0f).value_or(FigureImage{});
  ASSERT_TRUE(std::any_of(expected.pixels.begin(), expected.pixels.end(), [](auto b) { return b != 0; }));
  for (const FigureImage& image : images) EXPECT_EQ(image.pixels, expected.pixels);
}

TEST(Catalog, ThreadsAtOnceShareOneCatalog) {
  const std::vector<IndexModel>* seen[4] = {};
  std::vector<std::thread> workers;
  for (const std::vector<IndexModel>*& mine : seen) workers.emplace_back([&mine] { mine = &catalog(); });
  for (std::thread& worker : workers) worker.join();
  for (const std::vector<IndexModel>* one : seen) EXPECT_EQ(one, &catalog());
  EXPECT_FALSE(catalog().empty());
}

}  // namespace desktop_threads_test
