// Layout of the detector's arena, shared by its files.
#pragma once

#include "scriptorientation/orient_engine.h"

#include <cstddef>
#include <cstdint>

struct orient_component
{
    uint32_t pixel_count;
    uint64_t sum_x;
    uint64_t sum_y;
    uint32_t mean_x;
    uint32_t mean_y;
    uint32_t min_x;
    uint32_t min_y;
    uint32_t max_x;
    uint32_t max_y;
    uint32_t width;
    uint32_t height;
    uint32_t box_minus_count;
    uint32_t box_area;
    uint8_t set;
    uint8_t accepted;
    uint8_t root;
};

struct orient_engine
{
    uint32_t capacity_width;
    uint32_t capacity_height;
    int status;

    uint16_t* labels;             // capacity
    orient_component* components; // kOrientMaxLabels + 1, label 0 unused
    uint32_t* parent;             // label equivalences
    uint32_t* roots;              // labels that were never merged into another
    uint8_t* label_accepted;      // for every label: 1 when its component is accepted
    uint32_t root_count;
    uint32_t accepted_count;
    classifier_scratch* scratch;
};

// Binarises and labels the image into the arena; orient_ok, or the code that stopped it.
int orient_find_components(orient_engine& engine, const orient_image& image, uint32_t working_dpi);

// Whether the pixel at `index` (row x width + column) belongs to an accepted component.
inline bool orient_accepted_ink(const orient_engine& engine, size_t index)
{
    return engine.label_accepted[engine.labels[index]] != 0;
}

// Forms the 74 features from the components that orient_find_components left.
int orient_form_features(const orient_engine& engine, const orient_image& image, int32_t features[kFeatureCount]);
