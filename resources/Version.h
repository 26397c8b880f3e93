// The version that the DLL's version resource and its log header report.
#pragma once

#define ORVAN_VERSION_MAJOR 1
#define ORVAN_VERSION_MINOR 0
#define ORVAN_VERSION_PATCH 0
#define ORVAN_VERSION_BUILD 0
#define ORVAN_VERSION_TEXT "1.0.0.0"
