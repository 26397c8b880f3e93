// The one operation on the selection record that the host needs of its own: rebuilding the whole
// record from its origin, sizes and angle, after the host changed one of them (a Manage Images
// figure or the straighten angle). Viewer pixels, degrees, y downward, as SelectionGeometry.h says.
#pragma once

#include <OrvanScanUI/SelectionGeometry.h>

namespace SampleHost {

Quelto::SelectionGeometry MakeSelection(double x, double y, double width, double height, double angleDegrees);

} // namespace SampleHost
