// The 74 features of a page and the classification of script and turn.
//
// Along the middle column of every accepted character, and along its middle row, the runs of
// ink are counted: how many runs the line has, and in which third of the character each run
// starts. Summed over the page, these say how strokes stack from top to bottom, which is what
// tells a script from another and its top from its bottom. A 3 x 3 grid of ink densities adds
// where each character carries its weight. The features are shares of the page's characters,
// so the size of the page does not change them.
#include "scriptorientation/orient_arena.h"
#include "scriptorientation/orient_models.h"

namespace {

// Each accepted component adds its line crossings and ink densities to page-wide sums, which
// orient_form_features turns into integer percentages. orient_classify feeds that vector to the
// script cascade, unless a hint settles the script, and then to the orientation model picked for
// the script. The vector's layout is fixed: 0 to 31 for the vertical line, 32 to 63 for the
// horizontal one, 64 to 73 for the densities. The models are trained on that order, so changing it
// or the scaling makes them unusable until they are retrained.
constexpr int kRuns = 8;
constexpr int kCrossingValues = 32;
constexpr int kDensityValues = 10;

// Marks the runs of one line of a character into its 32 crossing sums. `step` is the distance
// between successive pixels of the line.
void add_crossings(const orient_engine& engine, size_t start, size_t step, uint32_t length, uint32_t* sums)
{
    // Marks 0 to 7 hold the number of runs; 8 to 15, 16 to 23 and 24 to 31 hold the runs that
    // start in the first, second and last third. With length 9 and ink at pixels 0, 1 and 4, run 1
    // starts in part 0 and sets mark 8, run 2 starts in part 1 and sets mark 17, and the total of
    // two sets mark 1.
    const uint32_t segment = length / 3;
    uint8_t marks[kCrossingValues] = {};
    int runs = 0;
    uint8_t previous = 0;
    for (uint32_t i = 0; i < length; ++i) {
        const uint8_t pixel = orient_accepted_ink(engine, start + i * step) ? 1 : 0;
        // A run counts where it starts, and since previous begins at 0, ink on the very first
        // pixel starts one.
        if (pixel == 1 && previous == 0) {
            ++runs;
            // The eighth run and those after it share the last place.
            const int run = runs < kRuns ? runs : kRuns;
            // For length 10 a segment is 3, so a run starting at pixel 9 falls in part 3 and gets
            // no third, though it still counts in the total. A line shorter than 3 pixels has no
            // thirds at all, and the test avoids dividing by zero.
            const uint32_t part = segment ? i / segment : 3;
            if (part < 3)
                marks[kRuns * (1 + part) + (run - 1)] = 1;
        }
        previous = pixel;
    }
    if (runs > 0)
        marks[(runs < kRuns ? runs : kRuns) - 1] = 1;
    // The marks are 0 or 1, so a character adds at most one to each sum, however many runs it has.
    for (int i = 0; i < kCrossingValues; ++i)
        sums[i] += marks[i];
}

void add_densities(const orient_engine& engine, uint32_t stride, const orient_component& c, double* sums)
{
    // The last column and row take the remainder: a width of 10 is cut at 0, 3, 6 and 10. A width
    // of 2 is cut at 0, 0, 0 and 2, which leaves two empty cells that count as density 0.
    const uint32_t cols[4] = {0, c.width / 3, 2 * (c.width / 3), c.width};
    const uint32_t rows[4] = {0, c.height / 3, 2 * (c.height / 3), c.height};
    uint32_t total = 0;
    for (int gy = 0; gy < 3; ++gy) {
        for (int gx = 0; gx < 3; ++gx) {
            uint32_t ink = 0;
            for (uint32_t y = rows[gy]; y < rows[gy + 1]; ++y) {
                const size_t row = static_cast<size_t>(c.min_y + y) * stride + c.min_x;
                for (uint32_t x = cols[gx]; x < cols[gx + 1]; ++x)
                    ink += orient_accepted_ink(engine, row + x) ? 1 : 0;
            }
            total += ink;
            const uint32_t area = (rows[gy + 1] - rows[gy]) * (cols[gx + 1] - cols[gx]);
            sums[gy * 3 + gx] += area ? static_cast<double>(ink) / area : 0.0;
        }
    }
    // The tenth value is the ink of the whole box, weighted by area rather than averaged over the
    // nine cells.
    sums[9] += static_cast<double>(total) / c.box_area;
}

// The run counts become percentages of the characters, the thirds percentages of all marks in the
// thirds. If 50 of 200 characters have two runs, out[1] is 25; fractions are cut off. The caller
// guarantees that components is not zero.
bool normalise_crossings(const uint32_t* sums, uint32_t components, int32_t* out)
{
    uint64_t segment_total = 0;
    for (int i = kRuns; i < kCrossingValues; ++i)
        segment_total += sums[i];
    // Without this exit the division by segment_total below would be by zero; out is left
    // untouched.
    if (segment_total == 0)
        return false;
    for (int i = 0; i < kRuns; ++i)
        out[i] = static_cast<int32_t>(uint64_t{sums[i]} * 100 / components);
    for (int i = kRuns; i < kCrossingValues; ++i)
        out[i] = static_cast<int32_t>(uint64_t{sums[i]} * 100 / segment_total);
    return true;
}

struct script_step
{
    int32_t label;
    double probability;
};

// Label -1 with probability 0 stands for a model that is empty or too large. The cascade takes it
// as no answer, and orientation_code_of takes it as no change.
script_step predict(const classifier_model& model, const int32_t* features, classifier_scratch& scratch)
{
    svm_node nodes[kNodesPerVector];
    if (!classifier_model_fits(model) || model.vector_count == 0)
        return {-1, 0.0};
    // Scaling is repeated for each model because each has its own minima and maxima.
    classifier_scale_features(features, nodes, model.scale);
    script_step step{};
    step.label = classifier_predict(model, nodes, scratch, &step.probability);
    return step;
}

// The cascade of five two-class models; script_unknown when it names none.
uint32_t classify_script(const classifier_model_set& set, const int32_t* features, classifier_scratch& scratch,
                         double* confidence)
{
    // The labels compared here belong to the cascade's models and are not orient_script values: in
    // step one, 1 leads to Roman or numerals and 6 to the remaining scripts. The weights on each
    // path add up to 1, so the confidence stays within 0 to 1; 0.9 in step one and 0.8 in step two
    // give 0.56 + 0.27 = 0.83.
    const script_step s1 = predict(set.models[slot_script_step1], features, scratch);
    if (s1.label == 1) {
        const script_step s2 = predict(set.models[slot_script_step2], features, scratch);
        *confidence = 0.7 * s2.probability + 0.3 * s1.probability;
        if (s2.label == 1)
            return script_roman;
        if (s2.label == 0)
            return script_numeral;
        return script_unknown;
    }
    if (s1.label != 6)
        return script_unknown;
    const script_step s3 = predict(set.models[slot_script_step3], features, scratch);
    if (s3.label == 3) {
        *confidence = 0.7 * s3.probability + 0.3 * s1.probability;
        return script_devanagari;
    }
    if (s3.label != 7)
        return script_unknown;
    const script_step s4 = predict(set.models[slot_script_step4], features, scratch);
    if (s4.label == 5) {
        *confidence = 0.2 * s1.probability + 0.3 * s3.probability + 0.5 * s4.probability;
        return script_korean;
    }
    if (s4.label != 8)
        return script_unknown;
    const script_step s5 = predict(set.models[slot_script_step5], features, scratch);
    // Label 8 means Japanese here, whereas in step four it only meant going on to this step.
    if (s5.label != 2 && s5.label != 8)
        return script_unknown;
    *confidence = 0.2 * s1.probability + 0.2 * s3.probability + 0.2 * s4.probability + 0.4 * s5.probability;
    return s5.label == 2 ? script_chinese : script_japanese;
}

// The cascade never names Greek or Russian, so those two arrive here only through a hint.
int orientation_slot(uint32_t script)
{
    switch (script) {
    case script_chinese:
        return slot_orient_chinese;
    case script_korean:
        return slot_orient_korean;
    case script_japanese:
        return slot_orient_japanese;
    case script_devanagari:
        return slot_orient_devanagari;
    case script_numeral:
        return slot_orient_numeral;
    default:
        return slot_orient_roman; // Roman, and Greek and Cyrillic with it
    }
}

uint32_t orientation_code_of(int32_t label, uint32_t otherwise)
{
    switch (label) {
    case 0:
        return orient_0;
    case 90:
        return orient_90;
    case 180:
        return orient_180;
    case 270:
        return orient_270;
    default:
        return otherwise;
    }
}

} // namespace

int orient_form_features(const orient_engine& engine, const orient_image& image, int32_t features[kFeatureCount])
{
    if (engine.accepted_count == 0)
        return orient_too_few_components;
    uint32_t vertical[kCrossingValues] = {};
    uint32_t horizontal[kCrossingValues] = {};
    double densities[kDensityValues] = {};
    const uint32_t stride = image.width;
    for (uint32_t r = 0; r < engine.root_count; ++r) {
        const orient_component& c = engine.components[engine.roots[r]];
        if (!c.accepted)
            continue;
        // mean_x and mean_y are image coordinates, unlike the offsets add_densities uses inside
        // the box. A step of stride walks down the column, a step of 1 along the row.
        add_crossings(engine, static_cast<size_t>(c.min_y) * stride + c.mean_x, stride, c.height, vertical);
        add_crossings(engine, static_cast<size_t>(c.mean_y) * stride + c.min_x, 1, c.width, horizontal);
        add_densities(engine, stride, c, densities);
    }
    const uint32_t n = engine.accepted_count;
    // Fewer than 20 characters are refused before any feature is written. This also keeps n above
    // zero for the divisions below.
    if (n < static_cast<uint32_t>(kOrientMinComponents))
        return orient_too_few_components;
    if (!normalise_crossings(vertical, n, features) || !normalise_crossings(horizontal, n, features + 32))
        return orient_no_crossings;
    for (int i = 0; i < kDensityValues; ++i)
        features[64 + i] = static_cast<int32_t>(densities[i] / n * 100.0);
    return orient_ok;
}

int orient_classify(const int32_t features[kFeatureCount], uint32_t working_dpi, uint32_t mode, uint32_t script_hint,
                    orient_engine_result* result, classifier_scratch& scratch)
{
    const classifier_model_set& set =
        classifier_models(working_dpi == 150 ? model_resolution::dpi150 : model_resolution::dpi300);
    uint32_t script = script_hint;
    double script_conf = 1.0;
    // In mode 0 the hint is dropped, so the cascade decides even for a direct caller that passes
    // one.
    if (mode == 0)
        script_hint = 0;
    if (script_hint == 0)
        script = classify_script(set, features, scratch, &script_conf);
    if (script == script_unknown) {
        result->script_id = script_unknown;
        result->script_conf = 0.0;
        return orient_too_few_components;
    }
    result->script_id = script;
    result->script_conf = script_conf;
    const script_step turn = predict(set.models[orientation_slot(script)], features, scratch);
    // The code already in the result is kept when the model gives no known angle, so the caller
    // must set it beforehand, as orient_detect does with orient_0.
    result->orientation_code = orientation_code_of(turn.label, result->orientation_code);
    // A doubtful script lowers the trust in the turn: 0.8 for the script and 0.9 for the turn give
    // 0.72.
    result->orient_conf = script_conf * turn.probability;
    return orient_ok;
}
