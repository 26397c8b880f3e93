/*
 * Rebuilds a whole selection record from its origin, size and angle: the corners come from turning
 * the rectangle about its origin, and the bounds and the frame are both derived from those
 * corners.
 */
#include "samplehost/services/SelectionShape.h"

#include <algorithm>
#include <cmath>

namespace SampleHost {

Quelto::SelectionGeometry MakeSelection(double x, double y, double width, double height, double angleDegrees)
{
    // The same value of pi as the viewer uses, so that the records agree to the last bit.
    constexpr double kPi = 3.141592;
    Quelto::SelectionGeometry g;
    g.x = x;
    g.y = y;
    g.width = width;
    g.height = height;
    g.angleDegrees = angleDegrees;
    g.angleRadians = angleDegrees * kPi / 180.0;
    const double c = std::cos(g.angleRadians);
    const double s = std::sin(g.angleRadians);
    g.absSin = std::fabs(s);
    g.absCos = std::fabs(c);
    // Only a cosine of exactly 0 gives 0 here; at 90 degrees the shortened pi leaves a tiny
    // cosine, so the tangent is about three million.
    g.absTan = g.absCos > 0.0 ? g.absSin / g.absCos : 0.0;

    // Order: origin, along the width, opposite, along the height. Origin (10, 20), size 30 by 40
    // and 90 degrees give about (10, 20), (10, 50), (-30, 50), (-30, 20).
    const double px[4] = {x, x + width * c, x + width * c - height * s, x - height * s};
    const double py[4] = {y, y + width * s, y + width * s + height * c, y + height * c};
    for (int i = 0; i < 4; ++i)
        g.corners[i] = {static_cast<float>(px[i]), static_cast<float>(py[i])};
    const auto [minX, maxX] = std::minmax_element(px, px + 4);
    const auto [minY, maxY] = std::minmax_element(py, py + 4);
    g.bounds = {static_cast<float>(*minX), static_cast<float>(*minY), static_cast<float>(*maxX - *minX),
                static_cast<float>(*maxY - *minY)};

    // Corners 0 and 2 turned back by the angle about (0, 0).
    const double fx0 = px[0] * c + py[0] * s;
    const double fy0 = -px[0] * s + py[0] * c;
    const double fx2 = px[2] * c + py[2] * s;
    const double fy2 = -px[2] * s + py[2] * c;
    // Minimum and absolute value keep the frame's sizes positive even for a negative width or
    // height.
    g.frame = {static_cast<float>(std::min(fx0, fx2)), static_cast<float>(std::min(fy0, fy2)),
               static_cast<float>(std::fabs(fx2 - fx0)), static_cast<float>(std::fabs(fy2 - fy0))};
    return g;
}

} // namespace SampleHost
