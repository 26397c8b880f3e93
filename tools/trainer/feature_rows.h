// The trainer's sample file: one line a rendered page in one turn, tab-separated:
//   script  source_script  resolution  dpi  turn  family  text  characters  f1 .. f74
// `script` is the detector's script id that the page must get (Greek and Cyrillic pages are
// Roman), `source_script` the corpus it came from, `resolution` 150 or 300, `turn` the clockwise
// turn of the content in degrees.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scriptorientation/svm_predict.h"

struct feature_row
{
    int script = 0;
    std::string source_script;
    int resolution = 0;
    int dpi = 0;
    int turn = 0;
    std::string family;
    std::string text;
    int characters = 0;
    int32_t features[kFeatureCount] = {};
};

std::string format_feature_row(const feature_row& row);
bool parse_feature_row(const std::string& line, feature_row* row);
std::vector<feature_row> read_feature_rows(const std::string& path);

// The class that a sample has in the model of a slot (orient_models.h): its turn in the
// orientation model of its script, its side in a script step; -1 when the model does not see it.
int class_in_slot(int slot, const feature_row& row);
