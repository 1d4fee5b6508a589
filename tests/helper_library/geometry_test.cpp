// The CSV reader and the curve geometry, as tables of inputs and what they give.

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "helper_library/geometry/canvas_extensions.h"
#include "helper_library/geometry/csv_reader.h"
#include "helper_library/geometry/cubic_bezier_curve.h"
#include "helper_library/geometry/line_segments_intersection.h"
#include "helper_library/geometry/quadratic_bezier_curve.h"
#include "support/core_fixture.h"

namespace helper {
namespace {

using Cells = std::vector<std::string>;

// One input text with the rows the reader should report. Lines that are skipped do not appear in
// rows, but they still show as gaps in the line indices.
struct CsvCase {
    const char* name;
    const char* text;
    std::vector<std::pair<int, Cells>> rows;  // line index, cells
};

class CsvFiles : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvFiles, GiveTheirRowsWithTheirLineNumbers) {
    std::vector<std::pair<int, Cells>> rows;
    CSVReader::Read(GetParam().text, [&](const Cells& cells, int i) { rows.emplace_back(i, cells); });
    EXPECT_EQ(rows, GetParam().rows);
}

// A line whose first cell is "end" stops the reading, with or without further cells. A blank line
// is not reported but is counted, so in the second case "3,4" has index 3. Inside quotes a comma
// belongs to the field and a doubled quote stands for one. Rows are neither padded nor trimmed to
// a common width, and a lone comma gives two empty cells.
INSTANTIATE_TEST_SUITE_P(
    CSVReader, CsvFiles,
    ::testing::Values(
        CsvCase{"HeaderRowEndAndAfter", "a,b\n1,2\nend\n3,4\n", {{1, {"1", "2"}}}},
        CsvCase{"EmptyLinesKeepTheLineNumbers", "h\n1,2\n\n3,4\n", {{1, {"1", "2"}}, {3, {"3", "4"}}}},
        CsvCase{"EndWithMoreCellsStillStops", "h\n1\nend,x,y\n2\n", {{1, {"1"}}}},
        CsvCase{"CarriageReturnsAreNotPartOfTheLastCell", "h\r\n1,2\r\nend\r\n3,4\r\n", {{1, {"1", "2"}}}},
        CsvCase{"AQuotedSeparatorIsOneField", "h\n\"Paris, France\",\"say \"\"hi\"\"\",3\n",
                {{1, {"Paris, France", "say \"hi\"", "3"}}}},
        CsvCase{"RaggedRowsKeepTheirCells", "h\n1\n1,2,3\n,\n", {{1, {"1"}}, {2, {"1", "2", "3"}}, {3, {"", ""}}}},
        CsvCase{"NoFinalLineFeed", "h\n7,8", {{1, {"7", "8"}}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CSVReaderTest, AFailingLineIsLoggedAndTheNextOneIsRead) {
    engine::LogCapture log;
    std::vector<int> read;
    CSVReader::Read(
        "1\nbad\n3\n",
        [&](const Cells& cells, int i) {
            if (cells[0] == "bad") throw std::runtime_error("not a number: bad");
            read.push_back(i);
        },
        CSVReader::ReadLines, 0);
    EXPECT_EQ(read, (std::vector<int>{0, 2}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "not a number: bad"));
}

TEST(CSVReaderTest, TheSplitterAndTheStartLineAreTheCallersChoice) {
    std::vector<int> read;
    auto bySemicolon = [](std::string_view text) {
        std::vector<std::string> lines;
        // The bound includes text.size() so that an empty last piece still becomes a line. When no
        // semicolon is left, min turns npos into the text's length; start then becomes length + 1
        // and the loop ends.
        for (size_t start = 0, end; start <= text.size(); start = end + 1) {
            end = std::min(text.find(';', start), text.size());
            lines.emplace_back(text.substr(start, end - start));
        }
        return lines;
    };
    // Starting at 2 skips "a" and "b". The indices passed on still count from the beginning of the
    // text, giving 2 and 3 rather than 0 and 1.
    CSVReader::Read("a;b;c;d", [&](const Cells&, int i) { read.push_back(i); }, bySemicolon, 2);
    EXPECT_EQ(read, (std::vector<int>{2, 3}));
}

// Compares by distance, since curve points come from float arithmetic and need not match bit for
// bit.
bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::length(a - b) < 1e-5f;
}

TEST(QuadraticBezierCurveTest, PointsAndEasedPoints) {
    const QuadraticBezierCurve curve({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}, {9, 9, 9}});
    EXPECT_TRUE(Near(curve.GetPoint(0), {0, 0, 0}));
    // At one half the weights are 1/4, 1/2 and 1/4, so x = 0.5 * 1 + 0.25 * 2 = 1 and y = 0.5 * 2
    // = 1.
    EXPECT_TRUE(Near(curve.GetPoint(0.5f), {1, 1, 0}));
    EXPECT_TRUE(Near(curve.GetPoint(1), {2, 0, 0})) << "a fourth point is not used";
    // The flag picks how t is bent before the curve is evaluated. False gives 0.5 squared = 0.25,
    // a slow start; true gives 1 - 0.5 cubed = 0.875, a slow finish.
    EXPECT_TRUE(Near(curve.GetPointEase(0.5f, false), curve.GetPoint(0.25f)));
    EXPECT_TRUE(Near(curve.GetPointEase(0.5f, true), curve.GetPoint(0.875f)));
    // The same bends applied between two values: 2 + 2 * 0.875 = 3.75 here, and 2 + 2 * 0.25 = 2.5
    // for the next one.
    EXPECT_FLOAT_EQ(QuadraticBezierCurve::easeOut(2, 4, 0.5f), 3.75f);
    EXPECT_FLOAT_EQ(QuadraticBezierCurve::easeInCubic(2, 4, 0.5f), 2.5f);
    // Extra points are tolerated but missing ones are not: fewer than three make the constructor
    // throw.
    EXPECT_THROW(QuadraticBezierCurve({{0, 0, 0}, {1, 1, 1}}), std::out_of_range);
}

TEST(CubicBezierCurveTest, PointsTangentsAndTheNearestParameter) {
    // Evenly spaced control points on a line make x = 3t, so the expected parameters can be read
    // off directly.
    const CubicBezierCurve line({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    EXPECT_TRUE(Near(line.GetPoint(0.5f), {1.5f, 0, 0}));
    EXPECT_TRUE(Near(line.GetTangent(0.3f), {1, 0, 0})) << "a third of the derivative";
    // Only the distance along the line matters here: x = 2.25 gives t = 2.25 / 3 = 0.75, and the 5
    // units off to the side change nothing.
    EXPECT_NEAR(line.GetClosestParam({2.25f, 5, 0}, 1e-4f), 0.75f, 1e-3f);
    // The nearest place on the endless line would lie before the start, so the search must stay
    // within the curve and settle on 0.
    EXPECT_NEAR(line.GetClosestParam({-4, 0, 0}, 1e-4f), 0.0f, 1e-3f);
    EXPECT_NEAR(line.GetClosestParam({1.5f, 0, 0}, 0), 0.5f, 1e-3f) << "a threshold of 0 still ends";

    const CubicBezierCurve arch({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    // The weights are 1/8, 3/8, 3/8 and 1/8: x = 3/8 + 1/8 = 0.5 and y = 3/8 + 3/8 = 0.75.
    EXPECT_TRUE(Near(arch.GetPoint(0.5f), {0.5f, 0.75f, 0}));
    // At the start the tangent is the second control point minus the first, with the usual factor
    // of 3 left out.
    EXPECT_TRUE(Near(arch.GetTangent(0), {0, 1, 0}));
    EXPECT_GT(arch.GetTangent(0.5f).x, 0);
    EXPECT_THROW(CubicBezierCurve({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}), std::out_of_range);
}

TEST(LineSegmentsIntersectionTest, CrossingTouchingParallelAndApart) {
    using LineSegmentsIntersection::Math2d;
    struct Case {
        glm::vec2 p1, p2, p3;
        // The last point is passed as a vec3. Its z of 7 in the first case must not affect the
        // crossing at (1, 1).
        glm::vec3 p4;
        bool crosses;
        glm::vec2 at;
    };
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0, 7}, true, {1, 1}},
        {{0, 0}, {2, 0}, {2, 0}, {2, 5, 0}, true, {2, 0}},       // touching at an end
        {{0, 0}, {2, 2}, {1, 1}, {3, 3, 0}, false, {0, 0}},      // collinear, overlapping
        {{0, 0}, {2, 0}, {0, 1}, {2, 1, 0}, false, {0, 0}},      // parallel
        {{0, 0}, {1, 1}, {0, 2}, {2, 0.5f, 0}, false, {0, 0}},   // the lines cross past an end
    };
    for (const Case& c : cases) {
        // Preset to a value that no case expects, which shows that the function writes the output
        // even when it returns false: it sets it to zero. In the last case the endless lines meet
        // at x = 2 / 1.75, about 1.14, beyond the first segment's end at 1.
        glm::vec2 at(9);
        EXPECT_EQ(Math2d::LineSegmentsIntersection(c.p1, c.p2, c.p3, c.p4, at), c.crosses);
        EXPECT_NEAR(glm::length(at - c.at), 0, 1e-5f);
    }
}

class CanvasExtensionsTest : public engine::test::CoreTest {};

TEST_F(CanvasExtensionsTest, TheViewsCentreIsTheCanvasCentreAndItsCornerAHalfSizeAway) {
    engine::Object* cameraObject = engine::Object::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    engine::Object* canvasObject = engine::Object::Create("Canvas");
    auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    engine::ui::RequireRect(*canvasObject).SetSizeDelta({1080, 1920});
    // With no camera passed, the one tagged MainCamera is used. Canvas coordinates have their
    // origin in the middle, so the point straight ahead of the camera maps to zero.
    EXPECT_NEAR(glm::length(CanvasExtensions::WorldToCanvas(*canvas, {0, 0, 0})), 0, 1e-3f);
    // Viewport (1, 1) is the top right corner of the view, and a distance of 10 from z = -10 puts
    // it on the plane z = 0. Its canvas position must be half of 1080 by 1920, which is 540 by
    // 960.
    const glm::vec3 topRight = camera->ViewportToWorldPoint({1, 1, 10});
    const glm::vec2 corner = CanvasExtensions::WorldToCanvas(*canvas, topRight, camera);
    EXPECT_NEAR(corner.x, 540, 1e-2f);
    EXPECT_NEAR(corner.y, 960, 1e-2f);
}

}  // namespace
}  // namespace helper
