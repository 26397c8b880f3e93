/*
 * Keeps every admitted training page as a scaled feature vector, one set for each resolution
 * class, and answers a page by a vote among its nearest neighbours. The constructor groups the
 * rows, derives the scaling, assigns font families to folds and then lets choose_k settle the two
 * k values by cross-validation. Cross-validation and classify share one path: nearest ranks the
 * pages within each script, script_vote merges those rankings, and turn_vote looks only at the
 * ranking of one script.
 */
#include "nearest_neighbours.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <set>
#include <string>

namespace {

// The k tried by the cross-validation, odd so that two classes cannot tie.
constexpr int kCandidateK[] = {1, 3, 5, 7, 9, 15, 21, 31, 45, 63};
// Must be no less than the largest entry of kCandidateK: nearest cuts its lists to this length, so
// a larger k would vote on fewer pages than it names.
constexpr int kLargestK = 63;
constexpr int kFolds = 3;
// Training pages that the cross-validation classifies, at most, in each resolution class: enough to
// tell one k from the next, far fewer than the classes hold.
constexpr size_t kCrossValidationPages = 4000;
// The pages that the held-out measurement counts.
constexpr int kMeasuredCharacters = 200;

// The label that most of the first k pages carry; a tie goes to the label of the nearer page.
int majority(const std::vector<std::pair<float, int>>& ranked, int k, const std::vector<int>& label_of_page)
{
    std::map<int, int> votes;
    int best = -1;
    int best_votes = 0;
    const size_t count = std::min(ranked.size(), static_cast<size_t>(k));
    for (size_t i = 0; i < count; ++i)
        votes[label_of_page[static_cast<size_t>(ranked[i].second)]]++;
    // Walking from the nearest page with a strict comparison is what settles ties. Labels 90, 0,
    // 180 at k = 3 have one vote each and give 90; labels 90, 0, 0 give 0. An empty ranking gives
    // -1.
    for (size_t i = 0; i < count; ++i) {
        const int label = label_of_page[static_cast<size_t>(ranked[i].second)];
        if (votes[label] > best_votes) {
            best = label;
            best_votes = votes[label];
        }
    }
    return best;
}

} // namespace

nearest_neighbours::nearest_neighbours(const std::vector<feature_row>& training, int min_characters)
{
    // The pointers refer to the caller's rows and are used only during construction; what classify
    // needs later is copied into the set. A resolution enters the map with its first admitted row,
    // so no group is empty and minmax_element below has something to point to.
    std::map<int, std::vector<const feature_row*>> by_resolution;
    for (const feature_row& row : training)
        if (row.characters >= min_characters)
            by_resolution[row.resolution].push_back(&row);
    for (auto& [resolution, rows] : by_resolution) {
        resolution_class& set = m_sets[resolution];
        for (int f = 0; f < kFeatureCount; ++f) {
            const auto [lo, hi] = std::minmax_element(rows.begin(), rows.end(), [f](const auto* a, const auto* b) {
                return a->features[f] < b->features[f];
            });
            set.lo[f] = static_cast<float>((*lo)->features[f]);
            set.range[f] = static_cast<float>((*hi)->features[f] - (*lo)->features[f]);
        }
        // Whole font families share a fold, as the held-out pages share no family with training.
        std::set<std::string> family_names;
        for (const feature_row* row : rows)
            family_names.insert(row->family);
        // Names come in sorted order and take folds in turn: four families get 0, 1, 2, 0. The
        // same set of families therefore gets the same folds whatever the order of the rows.
        std::map<std::string, int> fold_of_family;
        for (const std::string& name : family_names)
            fold_of_family.emplace(name, static_cast<int>(fold_of_family.size()) % kFolds);
        // From here on a page is its index i: features (at i * kFeatureCount), scripts, turns,
        // folds and characters run in parallel and must grow together.
        set.features.resize(rows.size() * kFeatureCount);
        for (size_t i = 0; i < rows.size(); ++i) {
            scale(set, rows[i]->features, set.features.data() + i * kFeatureCount);
            set.scripts.push_back(rows[i]->script);
            set.turns.push_back(rows[i]->turn);
            set.folds.push_back(fold_of_family.at(rows[i]->family));
            set.characters.push_back(rows[i]->characters);
            set.pages_of_script[rows[i]->script].push_back(static_cast<int>(i));
        }
        // Comes last because the cross-validation reads the scaled features, folds and script
        // lists filled above.
        choose_k(set, resolution);
    }
}

// Maps the training minimum to -1 and the maximum to 1: with lo 10 and range 40, a raw 20 becomes
// -0.5. Values outside the training range are not clamped. A feature that is constant in training
// becomes 0 for training pages and queries alike and adds nothing to a distance.
void nearest_neighbours::scale(const resolution_class& set, const int32_t* raw, float* out)
{
    for (int f = 0; f < kFeatureCount; ++f)
        out[f] = set.range[f] > 0 ? -1.0f + 2.0f * (static_cast<float>(raw[f]) - set.lo[f]) / set.range[f] : 0.0f;
}

nearest_neighbours::ranked_pages nearest_neighbours::nearest(const resolution_class& set, const float* query,
                                                             int left_out_fold)
{
    ranked_pages ranked;
    for (const auto& [script, pages] : set.pages_of_script) {
        std::vector<std::pair<float, int>>& list = ranked[script];
        list.reserve(pages.size());
        for (int page : pages) {
            if (set.folds[static_cast<size_t>(page)] == left_out_fold)
                continue;
            const float* x = set.features.data() + static_cast<size_t>(page) * kFeatureCount;
            float distance = 0.0f;
            // The squared distance is enough, as leaving out the root does not change the order.
            for (int f = 0; f < kFeatureCount; ++f)
                distance += (x[f] - query[f]) * (x[f] - query[f]);
            list.emplace_back(distance, page);
        }
        const size_t kept = std::min(list.size(), static_cast<size_t>(kLargestK));
        // Pairs compare by distance first and then by page index, so equal distances have a fixed
        // order.
        std::partial_sort(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
        list.resize(kept);
    }
    return ranked;
}

int nearest_neighbours::script_vote(const ranked_pages& ranked, int k)
{
    // The k nearest of all scripts are among the k nearest of each.
    std::vector<std::pair<float, int>> all;
    std::vector<int> script_of;
    for (const auto& [script, list] : ranked)
        for (const auto& [distance, page] : list) {
            // The second value is a position in script_of, not a page index, so that majority can
            // look up the script as its label.
            all.emplace_back(distance, static_cast<int>(script_of.size()));
            script_of.push_back(script);
        }
    std::sort(all.begin(), all.end());
    return majority(all, k, script_of);
}

// The script must be one of the training set to have a ranking; for any other the turn is 0.
int nearest_neighbours::turn_vote(const resolution_class& set, const ranked_pages& ranked, int script, int k)
{
    const auto list = ranked.find(script);
    return list == ranked.end() ? 0 : majority(list->second, k, set.turns);
}

void nearest_neighbours::choose_k(resolution_class& set, int resolution)
{
    std::vector<int> queries;
    for (size_t i = 0; i < set.characters.size(); ++i)
        if (set.characters[i] >= kMeasuredCharacters)
            queries.push_back(static_cast<int>(i));
    // The fixed seed makes repeated runs on the same training rows pick the same queries.
    std::mt19937 rng(20240601u);
    std::shuffle(queries.begin(), queries.end(), rng);
    if (queries.size() > kCrossValidationPages)
        queries.resize(kCrossValidationPages);
    std::map<int, int> script_right;
    std::map<int, int> turn_right;
    for (int page : queries) {
        const auto p = static_cast<size_t>(page);
        // Leaving out the query's own fold removes the page itself and all pages in its font
        // family. One ranking serves every candidate k, since each vote reads only the front of
        // it.
        const ranked_pages ranked = nearest(set, set.features.data() + p * kFeatureCount, set.folds[p]);
        for (int k : kCandidateK) {
            script_right[k] += script_vote(ranked, k) == set.scripts[p];
            turn_right[k] += turn_vote(set, ranked, set.scripts[p], k) == set.turns[p];
        }
    }
    const auto best = [](const std::map<int, int>& right) {
        // The map runs by ascending k and max_element returns the first maximum, so the smallest
        // of equally good k wins.
        return std::max_element(right.begin(), right.end(),
                                [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    };
    set.script_k = best(script_right);
    set.turn_k = best(turn_right);
    const double n = queries.empty() ? 1.0 : static_cast<double>(queries.size());
    std::fprintf(stderr,
                 "nearest neighbours @%d: %zu page turns, k %d for the script (cross-validated %.1f%%), k %d for "
                 "the turn, script given (%.1f%%)\n",
                 resolution, set.scripts.size(), set.script_k, 100.0 * script_right[set.script_k] / n, set.turn_k,
                 100.0 * turn_right[set.turn_k] / n);
}

page_answer nearest_neighbours::classify(const feature_row& row) const
{
    const auto found = m_sets.find(row.resolution);
    if (found == m_sets.end())
        return {};
    const resolution_class& set = found->second;
    float query[kFeatureCount];
    scale(set, row.features, query);
    // Folds are numbered from 0, so -1 leaves none out.
    const ranked_pages ranked = nearest(set, query, -1);
    page_answer answer;
    answer.script = script_vote(ranked, set.script_k);
    // Uses the script just found, so a wrong script also sends the turn vote to the wrong pages;
    // hinted_turn below does not depend on it.
    answer.turn = turn_vote(set, ranked, answer.script, set.turn_k);
    answer.hinted_turn = turn_vote(set, ranked, row.script, set.turn_k);
    return answer;
}
