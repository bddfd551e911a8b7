// Painting laid-out formulas and the formula views, in a toolkit frame without a window.
#include <gtest/gtest.h>

#include "layout_fixture.h"
#include "math/formula_view.h"
#include "math/typeset.h"
#include "ui/region.h"

namespace paint_test {

using namespace math_test;
using math::MathBox;

constexpr ImU32 kInk = IM_COL32(20, 30, 40, 255);

// One frame of a toolkit context of its own, drawing into one window.
class Frame : public ::testing::Test {
 protected:
  void SetUp() override {
    // The context borrows the shared font atlas of the headless fixture, so destroying it after a
    // test leaves the atlas usable for the next one.
    context_ = ImGui::CreateContext(&headless().atlas());
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name the toolkit neither reads nor writes window settings, so no state passes
    // from one run to another.
    io.IniFilename = nullptr;
    // No platform backend runs here, so the display size and frame time have to be set by hand
    // before NewFrame.
    io.DisplaySize = ImVec2(800, 600);
    io.DeltaTime = 1.0f / 60;
    ImGui::NewFrame();
    // Position and size apply to the next Begin, so they must be set before it. With the window at
    // the origin and without decoration, its width of 500 is the limit that the clip test relies
    // on.
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(kWindowWidth, 600));
    ImGui::Begin("formulas", nullptr, ImGuiWindowFlags_NoDecoration);
    list_ = ImGui::GetWindowDrawList();
  }
  // The frame is ended without rendering, as the tests read the draw list directly. The window
  // must be closed before the frame, and the frame before the context goes; list_ is not valid
  // after that.
  void TearDown() override {
    ImGui::End();
    ImGui::EndFrame();
    ImGui::DestroyContext(context_);
  }

  // The bounding box of the vertices added since `first`.
  ImVec4 bounds_since(int first) const {
    // Starts inside out, so the first vertex replaces all four limits; x and y hold the minimum, z
    // and w the maximum. If nothing was added it stays inside out and would pass many limit
    // checks, which is why some tests first check that the buffer grew.
    ImVec4 b(1e9f, 1e9f, -1e9f, -1e9f);
    for (int i = first; i < list_->VtxBuffer.Size; ++i) {
      const ImVec2 p = list_->VtxBuffer[i].pos;
      b = ImVec4(std::min(b.x, p.x), std::min(b.y, p.y), std::max(b.z, p.x), std::max(b.w, p.y));
    }
    return b;
  }

  static constexpr float kWindowWidth = 500;
  ImGuiContext* context_ = nullptr;
  ImDrawList* list_ = nullptr;
};

// The formula is chosen to contain all five kinds of item. The loop confirms this before painting,
// so a change in layout cannot quietly drop a kind from the test.
TEST_F(Frame, EveryItemKindIsPaintedAtTheOrigin) {
  const MathBox box = lay(R"(["g",[["a","bar",["i","x"]],["q",["n","2"]],["a","ddot",["i","y"]],)"
                          R"(["a","ring",["i","z"]]]])",
                          21, true);
  for (const std::type_info* kind : {&typeid(math::TextItem), &typeid(math::RectItem), &typeid(math::PolylineItem),
                                     &typeid(math::DotItem), &typeid(math::RingItem)}) {
    EXPECT_TRUE(std::any_of(box.items.begin(), box.items.end(),
                            [&](const math::MathItem& item) {
                              // Compares the type held by the variant with the wanted one at run
                              // time, which lets one loop go over a list of types.
                              return std::visit([&](const auto& x) { return typeid(x) == *kind; }, item);
                            }))
        << kind->name();
  }
  const int first = list_->VtxBuffer.Size;
  {
    // The painter has a block of its own, so its lifetime ends before the vertices are examined.
    const ui::Painter painter(*list_, ImVec2(0, 0), ImVec2(800, 600));
    math::paint_math_box(painter, box.items, kInk, ImVec2(100, 200));
  }
  ASSERT_GT(list_->VtxBuffer.Size, first);
  const ImVec4 b = bounds_since(first);
  // The origin is the left end of the formula's baseline, so the painted area runs from 200 -
  // ascent to 200 + descent. Two units on each side allow for smoothed edges.
  EXPECT_GE(b.x, 100 - 2.0f);
  EXPECT_LE(b.z, 100 + box.width + 2.0f);
  EXPECT_GE(b.y, 200 - box.ascent - 2.0f);
  EXPECT_LE(b.w, 200 + box.descent + 2.0f);
}

TEST_F(Frame, SharpCornersDoNotStickOutOfTheBox) {
  // the tip of a root sign over a fraction is a sharp corner: mitred, it would reach far
  // below the box; it is rounded instead
  const MathBox box = lay(R"(["q",["f",["i","g"],["i","δ"]]])", 21, true);
  const auto sign = items_of<math::PolylineItem>(box);
  ASSERT_EQ(sign.size(), 1u);
  const int first = list_->VtxBuffer.Size;
  {
    const ui::Painter painter(*list_, ImVec2(0, 0), ImVec2(800, 600));
    // Painted without an origin, so the vertices are in the box's own coordinates and can be
    // compared with the points directly.
    painter.polyline(sign[0]->points, sign[0]->width, kInk);
  }
  const ImVec4 b = bounds_since(first);
  // The third point is the tip of the sign. A rounded corner reaches half the stroke width past
  // it, while a mitred one would go further the sharper the angle.
  EXPECT_LE(b.w, sign[0]->points[2].y + sign[0]->width / 2 + 1.0f) << "one unit of smoothing at most";
  EXPECT_LE(b.w, box.descent + 2.0f);
}

// The paint colour has zero alpha, so a shape that uses it adds no vertices. Whatever is in the
// buffer afterwards must come from the text, which ignores that colour.
TEST_F(Frame, ShapesTakeThePaintColourAndTextKeepsItsOwn) {
  const MathBox box = lay(R"(["f",["n","1"],["n","2"]])", 21, true);
  const int first = list_->VtxBuffer.Size;
  {
    const ui::Painter painter(*list_, ImVec2(0, 0), ImVec2(800, 600));
    math::paint_math_box(painter, box.items, IM_COL32(255, 0, 0, 0), ImVec2(100, 100));
  }
  // the transparent bar is not drawn; both digits are, in their own white
  for (int i = first; i < list_->VtxBuffer.Size; ++i) EXPECT_EQ(list_->VtxBuffer[i].col, IM_COL32_WHITE);
  EXPECT_GT(list_->VtxBuffer.Size, first);
}

TEST_F(Frame, ThePainterClipsToItsRectangleInsideTheWindow) {
  const int commands = list_->CmdBuffer.Size;
  {
    // Asks for far more width than the window has, to show that the rectangle is cut to the
    // window's clip and does not replace it.
    const ui::Painter painter(*list_, ImVec2(10, 20), ImVec2(3000, 40));
    EXPECT_EQ(painter.clip().x, 10);
    EXPECT_EQ(painter.clip().y, 20);
    EXPECT_LE(painter.clip().z, kWindowWidth) << "limited by the window's own clip";
    EXPECT_EQ(painter.clip().w, 40);
    // Larger than the clip on purpose. It also puts elements into a draw command under this clip,
    // which the check at the end needs.
    painter.filled_rect(ImVec2(0, 0), ImVec2(100, 100), kInk);
    const std::vector<ImVec2> none = {{0, 0}, {5, 5}};
    const int before = list_->VtxBuffer.Size;
    painter.polyline(none, 0.0f, kInk);
    painter.polyline(std::span<const ImVec2>(none.data(), 1), 2.0f, kInk);
    EXPECT_EQ(list_->VtxBuffer.Size, before) << "no width or one point draws nothing";
  }
  EXPECT_GE(list_->CmdBuffer.Size, commands);
  // Ending the clip can leave an empty command at the back of the list. In that case the command
  // before it holds the rectangle and its clip.
  const ImDrawCmd& cmd = list_->CmdBuffer.back().ElemCount ? list_->CmdBuffer.back() : list_->CmdBuffer[list_->CmdBuffer.Size - 2];
  EXPECT_EQ(cmd.ClipRect.y, 20);
  EXPECT_EQ(cmd.ClipRect.w, 40);
}

// A null tree leaves cap.math as it was constructed, which is how the tests describe a formula
// that has plain runs alone.
CapData capability(const char* math, std::vector<EqRun> eq) {
  CapData cap;
  cap.eq = std::move(eq);
  if (math) cap.math = tree(math);
  return cap;
}

const char* kBoltTorque =
    R"(["g",[["i","T"],["o","="],["i","K"],["_",["i","F"],["g",[["i","i"]]]],["s",0.17],["i","d"]]])";

TEST_F(Frame, FormulaViewTypesetsAValidTreeInsideItsRoom) {
  const CapData cap = capability(kBoltTorque, {{"T = K F", 0}, {"i", 2}, {" d", 0}});
  // Read before the view is drawn, because drawing an item moves the cursor on.
  const float top = ImGui::GetCursorScreenPos().y, left = ImGui::GetCursorScreenPos().x;
  const int first = list_->VtxBuffer.Size;
  math::formula_view(fonts(), cap, kInk);
  const MathBox box = lay(kBoltTorque, 21, true);
  // The view lays the tree out at size 21 in display style and adds 4 units to its height but none
  // to its width. The item rectangle belongs to the last item, so it has to be read before another
  // is drawn.
  EXPECT_NEAR(ImGui::GetItemRectSize().y, box.ascent + box.descent + 4, kTol);
  EXPECT_NEAR(ImGui::GetItemRectSize().x, box.width, kTol);
  const ImVec4 b = bounds_since(first);
  EXPECT_GE(b.x, left - 2);
  EXPECT_GE(b.y, top - 2);
  EXPECT_LE(b.z, left + box.width + 2);
  EXPECT_LE(b.w, top + box.ascent + box.descent + 4 + 2);
}

TEST_F(Frame, FormulaViewFallsBackToThePlainRuns) {
  // Two ways to end up with the plain runs: no tree at all, and a tree that is no valid node. The
  // cast is needed because the list's element type cannot be deduced from a null pointer and a
  // string together.
  for (const char* math : {static_cast<const char*>(nullptr), R"(["x"])"}) {
    const CapData cap = capability(math, {{"T = K F", 0}, {"i", 2}, {" d", 0}});
    math::formula_view(fonts(), cap, kInk);
    EXPECT_NEAR(ImGui::GetItemRectSize().y, 20.0f, kTol) << "one line of the plain runs at 20";
    // The lowered run is set at 13.2, 0.66 of 20, and the three widths add up with no space
    // between the runs.
    const float plain = run_width("T = K F", FontFamily::Proportional, 20) +
                        run_width("i", FontFamily::Proportional, 13.2f) +
                        run_width(" d", FontFamily::Proportional, 20);
    EXPECT_NEAR(ImGui::GetItemRectSize().x, plain, kTol);
  }
}

// Conditions are set smaller than the main formula, at 15.5 without display style and with 2 extra
// units of height. The text passed along is shown when there is no tree.
TEST_F(Frame, ConditionRowsTypesetOrShowTheirText) {
  const math::MathNode tree_node = tree(R"(["g",[["n","0.05"],["o","≤"],["i","K"],["o","≤"],["n","0.5"]]])");
  math::typeset_formula(fonts(), kInk, IM_COL32(0, 0, 255, 255), &tree_node, mk::json::Value::string("0.05 <= K"));
  const MathBox box = lay(R"(["g",[["n","0.05"],["o","≤"],["i","K"],["o","≤"],["n","0.5"]]])", 15.5f, false);
  EXPECT_NEAR(ImGui::GetItemRectSize().y, box.ascent + box.descent + 2, kTol);
  EXPECT_NEAR(ImGui::GetItemRectSize().x, box.width, kTol);

  math::typeset_formula(fonts(), kInk, IM_COL32(0, 0, 255, 255), nullptr, mk::json::Value::string("exactly one"));
  // A whole unit is allowed, since CalcTextSize rounds the width it returns.
  EXPECT_NEAR(ImGui::GetItemRectSize().x, ImGui::CalcTextSize("exactly one").x, 1.0f);
}

TEST_F(Frame, FormulasKeepInsideAWrapPositionNarrowerThanTheWindow) {
  // a card pushes its inner edge as the wrap position: a formula wider than the card is
  // broken into lines that fit there, not at the window's edge
  const char* wide = R"(["g",[["i","a"],["o","+"],["i","b"],["o","+"],["i","c"],["o","+"],["i","d"],)"
                     R"(["o","+"],["i","e"],["o","+"],["i","f"],["o","+"],["i","g"],["o","+"],["i","h"]]])";
  // Makes sure that shrinking to three quarters would not be enough, so the formula has to be
  // broken into lines to pass.
  ASSERT_GT(lay(wide, 15.5f, false).width * 0.75f, 120.0f) << "wider than the room even shrunk";
  const float left = ImGui::GetCursorScreenPos().x;
  // The wrap position is relative to the window, while left is a screen coordinate, so the two are
  // built from different cursor calls.
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + 120.0f);
  const int first = list_->VtxBuffer.Size;
  const CapData cap = capability(wide, {{"a + b", 0}});
  math::formula_view(fonts(), cap, kInk);
  EXPECT_LE(ImGui::GetItemRectSize().x, 120.0f + kTol);
  const math::MathNode condition = tree(wide);
  math::typeset_formula(fonts(), kInk, kInk, &condition, mk::json::Value::string("a + b"));
  EXPECT_LE(ImGui::GetItemRectMax().x, left + 120.0f + kTol);
  ImGui::PopTextWrapPos();
  // The count was taken before both formulas, so this one check covers the vertices of the view
  // and of the condition.
  EXPECT_LE(bounds_since(first).z, left + 120.0f + 2.0f + kTol);
}

// The number of a run picks its size and place: 1 is a small run at the top, 2 a small run at the
// bottom, and 0 a full-size run in the middle. An unknown number such as 7 is handled like 0, so
// its text still appears.
TEST(PlainRuns, SectionsBySizeAndAlignment) {
  const std::vector<EqRun> runs = {{"T = K F", 0}, {"i", 2}, {" d", 0}, {"2", 1}, {"?", 7}};
  const std::vector<ui::TextSection> s = math::plain_run_sections(runs, kInk);
  ASSERT_EQ(s.size(), 5u);
  const std::pair<float, ui::VerticalAlign> want[] = {
      {20, ui::VerticalAlign::Center}, {13.2f, ui::VerticalAlign::Bottom}, {20, ui::VerticalAlign::Center},
      {13.2f, ui::VerticalAlign::Top}, {20, ui::VerticalAlign::Center}};
  for (std::size_t i = 0; i < s.size(); ++i) {
    EXPECT_EQ(s[i].text, runs[i].text);
    EXPECT_EQ(s[i].size, want[i].first) << i;
    EXPECT_EQ(s[i].align, want[i].second) << i;
    EXPECT_EQ(s[i].colour, kInk);
    EXPECT_EQ(s[i].family, FontFamily::Proportional);
  }
  // The room of 1000 is far wider than the runs, so they stay on one line and its height is that
  // of the largest run, 20.
  const ui::RichTextLayout layout = ui::layout_rich_text(fonts(), s, 1000);
  EXPECT_EQ(layout.lines, 1);
  EXPECT_NEAR(layout.size.y, 20.0f, kTol);
  // Aligned to the bottom, the small run starts 20 - 13.2 = 6.8 below the top of the line.
  EXPECT_NEAR(layout.runs[1].top_left.y, 20.0f - 13.2f, kTol) << "the subscript at the line's bottom";
  EXPECT_NEAR(layout.runs[3].top_left.y, 0.0f, kTol) << "the superscript at its top";
  EXPECT_NEAR(layout.runs[2].top_left.x, layout.runs[1].top_left.x + layout.runs[1].run->width, kTol);
}

}  // namespace paint_test
