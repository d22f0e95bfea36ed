/*
 * Pins the arithmetic of the vector, matrix, colour and rectangle types and of two intersection
 * functions. Most checks compare hand-computed results, and the tables name the special cases. The
 * intersection functions answer with a multiple of the direction vector, not with a point, and use
 * extreme or non-finite floats for cases without an ordinary answer. Callers therefore depend on
 * those exact values as well as on the ordinary ones.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "util/Color.h"
#include "util/Intersect.h"
#include "util/Mat4.h"
#include "util/MathConstants.h"
#include "util/Rect.h"
#include "util/Size.h"
#include "util/Vec3.h"

namespace {

void ExpectVec(const Vec3& actual, const Vec3& expected)
{
    EXPECT_FLOAT_EQ(actual.x, expected.x);
    EXPECT_FLOAT_EQ(actual.y, expected.y);
    EXPECT_FLOAT_EQ(actual.z, expected.z);
}

TEST(GeometryTest, ConstantsHaveTheirGameValues)
{
    EXPECT_EQ(PI, 3.14159f);
    // The constant is cut to five decimals and differs from the float nearest to pi, so swapping
    // in M_PI would change results.
    EXPECT_NE(PI, static_cast<float>(M_PI));
    EXPECT_EQ(PI_2, 6.28318f);
    EXPECT_EQ(Vec3::Origin, Vec3(0, 0, 0));
    struct Case {
        Color color;
        float r, g, b, a;
    };
    const Case colors[] = {
        {Color::White, 1, 1, 1, 1},  {Color::Gray, 0.5f, 0.5f, 0.5f, 1}, {Color::Black, 0, 0, 0, 1},
        {Color::Red, 1, 0, 0, 1},    {Color::Green, 0, 1, 0, 1},         {Color::Blue, 0, 0, 1, 1},
        {Color::Yellow, 1, 1, 0, 1}, {Color::Cyan, 0, 1, 1, 1},
    };
    for (const Case& c : colors) {
        EXPECT_EQ(c.color.r, c.r);
        EXPECT_EQ(c.color.g, c.g);
        EXPECT_EQ(c.color.b, c.b);
        EXPECT_EQ(c.color.a, c.a);
    }
}

TEST(GeometryTest, VectorLengthAndNormalize)
{
    Vec3 v(3, 4, 0);
    EXPECT_FLOAT_EQ(v.Mag(), 5);
    v.Normalize();
    ExpectVec(v, Vec3(0.6f, 0.8f, 0));
    Vec3 zero;
    // A zero vector has no direction. Dividing by its length would give NaN, so it must stay as it
    // is.
    zero.Normalize();
    EXPECT_EQ(zero, Vec3(0, 0, 0));
    Vec3 halved(2, -4, 6);
    halved /= 2;
    EXPECT_EQ(halved, Vec3(1, -2, 3));
}

TEST(GeometryTest, RectSizeIsTheDistanceBetweenItsEdges)
{
    Size size = Rect(10, 20, 30, 60).GetSize();
    EXPECT_EQ(size.width, 20);
    EXPECT_EQ(size.height, 40);
}

TEST(GeometryTest, MatrixProductAppliesTheRightFactorFirst)
{
    // Values are given column by column: the translation 10, 20, 30 sits in elements 12 to 14.
    const float translateValues[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1};
    const float scaleValues[16] = {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1};
    Mat4 translate(translateValues);
    Mat4 scale(scaleValues);
    // Scaling first turns (1, 1, 1) into (2, 3, 4), and the translation then gives (12, 23, 34).
    ExpectVec((translate * scale) * Vec3(1, 1, 1), Vec3(12, 23, 34));
    // In the other order the point moves to (11, 21, 31) first and is then scaled to (22, 63,
    // 124).
    ExpectVec((scale * translate) * Vec3(1, 1, 1), Vec3(22, 63, 124));
    EXPECT_TRUE(Mat4::Identity * translate == translate);
    EXPECT_TRUE(translate * Mat4::Identity == translate);
    EXPECT_FALSE(translate == scale);
    EXPECT_TRUE(Mat4() == Mat4::Identity);
}

TEST(GeometryTest, PointTransformDividesByWUnlessItIsOne)
{
    // w' = 2z: a projective matrix.
    const float values[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 2, 0, 0, 0, 0};
    // With z = 1 the transformed w is 2, so (4, 6, 1) is halved.
    ExpectVec(Mat4(values) * Vec3(4, 6, 1), Vec3(2, 3, 0.5f));
    ExpectVec(Mat4::Identity * Vec3(4, 6, 1), Vec3(4, 6, 1));
}

TEST(GeometryTest, ColorFromBytesAndComparisonWithoutAlpha)
{
    Color c(255, 128, 0, 255);
    EXPECT_EQ(c.r, 1.0f);
    EXPECT_EQ(c.g, 128.0f / 255.0f);
    EXPECT_EQ(c.b, 0.0f);
    EXPECT_EQ(c.a, 1.0f);
    EXPECT_TRUE(Color(1.0f, 0.0f, 0.0f, 0.2f) == Color::Red);
    EXPECT_TRUE(Color(1.0f, 0.0f, 0.1f, 1.0f) != Color::Red);
    // Alpha takes part in the arithmetic, although comparisons ignore it: 1 * 2 + 1 = 3. Red is
    // 0.5 * 2 + 1 = 2.
    Color sum = Color::Gray * 2.0f + Color::Red;
    EXPECT_EQ(sum.r, 2.0f);  // not clamped
    EXPECT_EQ(sum.g, 1.0f);
    EXPECT_EQ(sum.a, 3.0f);
}

TEST(GeometryTest, RayAgainstRectangle)
{
    const Rect rect(10, 10, 20, 20);
    struct Case {
        const char* name;
        Vec3 origin;
        Vec3 direction;
        float expected;
    };
    // FLT_MIN means that the origin is already inside, and FLT_MAX that there is no hit. Otherwise
    // the result counts direction vectors: from x = 0 to the edge at 10 with a step of 2 is 5. A
    // zero component needs care, since the ray then stays within or outside that pair of edges for
    // good.
    const Case cases[] = {
        {"origin inside", Vec3(15, 15, 0), Vec3(1, 0, 0), FLT_MIN},
        {"pointing away", Vec3(0, 15, 0), Vec3(-1, 0, 0), FLT_MAX},
        {"from the left", Vec3(0, 15, 0), Vec3(2, 0, 0), 5},
        {"diagonal into a corner", Vec3(0, 0, 0), Vec3(1, 1, 0), 10},
        {"passing above", Vec3(0, 0, 0), Vec3(1, 0, 0), FLT_MAX},
        {"parallel to y, x inside", Vec3(15, 40, 0), Vec3(0, -1, 0), 20},
        {"parallel to y, x outside", Vec3(25, 40, 0), Vec3(0, -1, 0), FLT_MAX},
        {"behind the origin", Vec3(30, 15, 0), Vec3(1, 0, 0), FLT_MAX},
        {"z is ignored", Vec3(0, 15, 99), Vec3(1, 0, -5), 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VecRectIntersect(c.origin, c.direction, rect), c.expected) << c.name;
    }
}

TEST(GeometryTest, CrossingOfTwoLines)
{
    struct Case {
        const char* name;
        Vec3 p1, d1, p2, d2;
        float expected;
    };
    // The result t places the crossing at p1 + t * d1, so it is negative behind p1 and shrinks as
    // d1 grows: 3 * (2, 0) reaches (6, 0). Parallel lines that do not coincide give infinity.
    const Case cases[] = {
        {"ahead", Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(5, -3, 0), Vec3(0, 1, 0), 5},
        {"behind", Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(-4, 2, 0), Vec3(0, 1, 0), -4},
        {"scaled direction", Vec3(0, 0, 0), Vec3(2, 0, 0), Vec3(6, 0, 0), Vec3(1, 1, 0), 3},
        {"parallel, distinct", Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 5, 0), Vec3(1, 0, 0),
         std::numeric_limits<float>::infinity()},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(VecIntersect(c.p1, c.d1, c.p2, c.d2), c.expected) << c.name;
    }
    // Two identical lines have no single crossing and give NaN. It stands outside the table
    // because NaN is unequal even to itself.
    EXPECT_TRUE(std::isnan(VecIntersect(Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(3, 0, 0), Vec3(1, 0, 0))));
}

}  // namespace
