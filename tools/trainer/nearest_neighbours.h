// A k-nearest-neighbour learner on the detector's 74 features, measured beside the support-vector
// models as a second view of what the features hold: a learner of another kind that keeps every
// training page, so that its errors are those of the features and the samples, not of a model's
// size. It is part of the measurement tool only; the library never uses it.
//
// Features are scaled as the models scale theirs, between the smallest and largest training value
// of each resolution class. The script is the vote of the k nearest training pages; the turn is
// the vote of the nearest pages of the script found (or given). Each k is chosen by
// cross-validation on the training pages alone, with whole font families held out.
#pragma once

#include <map>
#include <vector>

#include "feature_rows.h"

struct page_answer
{
    int script = 0;
    int turn = 0;        // with the script found
    int hinted_turn = 0; // with the page's own script given
};

class nearest_neighbours
{
public:
    // Training pages of fewer than `min_characters` are left out, as the models leave them out.
    // Prints the k chosen for each resolution class to stderr.
    nearest_neighbours(const std::vector<feature_row>& training, int min_characters);

    page_answer classify(const feature_row& row) const;

private:
    struct resolution_class
    {
        float lo[kFeatureCount] = {};
        float range[kFeatureCount] = {};
        std::vector<float> features; // kFeatureCount a page, scaled
        std::vector<int> scripts;
        std::vector<int> turns;
        std::vector<int> folds;
        std::vector<int> characters;
        std::map<int, std::vector<int>> pages_of_script; // indices into the pages, by script
        int script_k = 1;
        int turn_k = 1;
    };
    // The nearest pages of each script (indices, nearest first), leaving out one fold (or none: -1).
    using ranked_pages = std::map<int, std::vector<std::pair<float, int>>>;

    static void scale(const resolution_class& set, const int32_t* raw, float* out);
    static ranked_pages nearest(const resolution_class& set, const float* query, int left_out_fold);
    static int script_vote(const ranked_pages& ranked, int k);
    static int turn_vote(const resolution_class& set, const ranked_pages& ranked, int script, int k);
    static void choose_k(resolution_class& set, int resolution);

    std::map<int, resolution_class> m_sets;
};
