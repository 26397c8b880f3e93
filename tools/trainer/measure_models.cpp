// Measures the compiled-in models.
//
//   measure_models --rows FILE[,FILE...]      held-out samples: script and turn accuracy per
//                                             corpus and resolution, for all pages and for pages
//                                             of 200 characters or more
//   measure_models --rows FILES --neighbours TRAINING_FILES [--neighbour-rows N]
//                                             the same for k nearest neighbours of the training
//                                             pages in place of the models (nearest_neighbours.h),
//                                             of the first N rows of each file if given
//   measure_models --scan PAGE.pgm --dpi N    a real page through the bitmap export in all four
//                                             turns; prints one line a turn
//   measure_models --jpeg PAGE.jpg --dpi N    a JPEG file through the JPEG export, as it stands
//   measure_models --fixture FILE[,FILE...] for each corpus and resolution the first page of 200
//                                             characters or more that the models read right in
//                                             all four turns, as rows of the models' regression test
//   measure_models --steps FILE[,FILE...]     each script step alone on the held-out pages of
//                                             200 characters or more that its model sees, by
//                                             corpus and resolution, and the step at which the
//                                             cascade first goes wrong
//   measure_models --features PAGE.pgm --dpi N
//                                             the page's features in all four turns, as sample
//                                             rows (script 0), to set beside the rendered ones
#include <OrvanScanUI/ImageAnalysis.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "feature_rows.h"
#include "nearest_neighbours.h"
#include "scriptorientation/orient_engine.h"
#include "scriptorientation/orient_models.h"

namespace {

// The shortest training page, as train_models takes them by default.
constexpr int kTrainingCharacters = 50;
// The lower ends of the resolution bands that the pooled figures are given for.
constexpr int kDpiBands[] = {0, 100, 134, 167, 201, 301, 451};

struct tally
{
    int pages = 0;
    int script_right = 0;
    int turn_right = 0;
    int hinted_turn_right = 0;
};

// What a learner answers for a page: the script, the turn with that script, the turn with the
// page's own script given.
using page_classifier = std::function<page_answer(const feature_row&)>;

page_answer classify_with_models(const feature_row& row, classifier_scratch& scratch)
{
    orient_engine_result result{orient_0, script_roman, 0.0, 1.0};
    orient_classify(row.features, static_cast<uint32_t>(row.resolution), 1, 0, &result, scratch);
    orient_engine_result hinted{orient_0, script_roman, 0.0, 1.0};
    orient_classify(row.features, static_cast<uint32_t>(row.resolution), 1, static_cast<uint32_t>(row.script), &hinted,
                    scratch);
    return {static_cast<int>(result.script_id), static_cast<int>(orient_degrees(result.orientation_code)),
            static_cast<int>(orient_degrees(hinted.orientation_code))};
}

int measure_rows(const std::string& files_text, const page_classifier& classify)
{
    std::map<std::string, tally> all;
    std::map<std::string, tally> long_pages;
    // Pages of 200 characters or more pooled over the corpora: by resolution, by turn, in all.
    std::map<std::string, tally> pooled;
    std::map<std::string, std::map<int, int>> confusion;
    std::stringstream files(files_text);
    std::string file;
    while (std::getline(files, file, ',')) {
        for (const feature_row& row : read_feature_rows(file)) {
            const page_answer answer = classify(row);
            const bool script_right = answer.script == row.script;
            const bool turn_right = answer.turn == row.turn;
            const bool hinted_turn_right = answer.hinted_turn == row.turn;
            const std::string key = row.source_script + " @" + std::to_string(row.resolution);
            for (auto* table : {&all, row.characters >= 200 ? &long_pages : nullptr}) {
                if (!table)
                    continue;
                tally& t = (*table)[key];
                ++t.pages;
                t.script_right += script_right;
                t.turn_right += turn_right;
                t.hinted_turn_right += hinted_turn_right;
            }
            if (row.characters >= 200) {
                ++confusion[key][answer.script];
                const int band = *std::prev(std::upper_bound(std::begin(kDpiBands), std::end(kDpiBands), row.dpi));
                char band_key[40];
                std::snprintf(band_key, sizeof band_key, "dpi %03d+", band);
                char turn_key[40];
                std::snprintf(turn_key, sizeof turn_key, "turn %03d", row.turn);
                for (const std::string& pool : {std::string(band_key), std::string(turn_key), std::string("all")}) {
                    tally& t = pooled[pool];
                    ++t.pages;
                    t.script_right += script_right;
                    t.turn_right += turn_right;
                    t.hinted_turn_right += hinted_turn_right;
                }
            }
        }
    }
    // "turn|script" is the turn found with the page's own script given as the hint.
    std::printf("%-16s %-34s %-34s %s\n", "corpus", "200+ characters: n script turn turn|script",
                "all pages: n script turn turn|script", "scripts found (200+)");
    auto percent = [](int right, int pages) { return pages ? 100.0 * right / pages : 0.0; };
    for (const auto& [key, t] : all) {
        const tally& l = long_pages[key];
        std::printf("%-16s %6d %6.1f%% %6.1f%% %6.1f%%      %6d %6.1f%% %6.1f%% %6.1f%%     ", key.c_str(), l.pages,
                    percent(l.script_right, l.pages), percent(l.turn_right, l.pages),
                    percent(l.hinted_turn_right, l.pages), t.pages, percent(t.script_right, t.pages),
                    percent(t.turn_right, t.pages), percent(t.hinted_turn_right, t.pages));
        for (const auto& [script, count] : confusion[key])
            std::printf(" %d:%d", script, count);
        std::printf("\n");
    }
    std::printf("\n%-16s %s\n", "pooled (200+)", "n script turn turn|script");
    for (const auto& [key, t] : pooled)
        std::printf("%-16s %6d %6.1f%% %6.1f%% %6.1f%%\n", key.c_str(), t.pages, percent(t.script_right, t.pages),
                    percent(t.turn_right, t.pages), percent(t.hinted_turn_right, t.pages));
    return 0;
}

// The cascade's steps in the order a page passes them, with the step number the tables name.
constexpr std::pair<int, int> kScriptSteps[] = {{slot_script_step1, 1},
                                                {slot_script_step2, 2},
                                                {slot_script_step3, 3},
                                                {slot_script_step4, 4},
                                                {slot_script_step5, 5}};

int measure_steps(const std::string& files_text)
{
    // By "step N @RES corpus": the pages that the step's model sees, and those it sends the right way.
    std::map<std::string, std::pair<int, int>> alone;
    // By "corpus @RES": the pages that the cascade first sends the wrong way at each step.
    std::map<std::string, std::map<int, int>> first_wrong;
    std::map<std::string, int> pages;
    std::stringstream files(files_text);
    std::string file;
    classifier_scratch scratch{};
    while (std::getline(files, file, ',')) {
        for (const feature_row& row : read_feature_rows(file)) {
            if (row.characters < 200)
                continue;
            const classifier_model_set& set =
                classifier_models(row.resolution == 150 ? model_resolution::dpi150 : model_resolution::dpi300);
            const std::string page_key = row.source_script + " @" + std::to_string(row.resolution);
            ++pages[page_key];
            int wrong_at = 0;
            for (const auto& [slot, step] : kScriptSteps) {
                const int truth = class_in_slot(slot, row);
                if (truth < 0)
                    continue;
                svm_node nodes[kNodesPerVector];
                classifier_scale_features(row.features, nodes, set.models[slot].scale);
                double probability = 0.0;
                const bool right = classifier_predict(set.models[slot], nodes, scratch, &probability) == truth;
                auto& [seen, passed] = alone["step " + std::to_string(step) + " @" + std::to_string(row.resolution) +
                                             " " + row.source_script];
                ++seen;
                passed += right;
                if (!right && wrong_at == 0)
                    wrong_at = step;
            }
            if (wrong_at)
                ++first_wrong[page_key][wrong_at];
        }
    }
    std::printf("%-28s %6s %8s\n", "step alone", "pages", "right");
    for (const auto& [key, counts] : alone)
        std::printf("%-28s %6d %7.1f%%\n", key.c_str(), counts.first,
                    counts.first ? 100.0 * counts.second / counts.first : 0.0);
    std::printf("\n%-16s %6s  %s\n", "cascade", "pages", "first wrong at step N: count");
    for (const auto& [key, count] : pages) {
        std::printf("%-16s %6d ", key.c_str(), count);
        for (const auto& [step, wrong] : first_wrong[key])
            std::printf(" %d:%d", step, wrong);
        std::printf("\n");
    }
    return 0;
}

// A page's four turns follow one another in a sample file.
bool same_page(const feature_row& a, const feature_row& b)
{
    return a.source_script == b.source_script && a.resolution == b.resolution && a.dpi == b.dpi &&
           a.family == b.family && a.text == b.text && a.characters == b.characters;
}

int print_fixture(const std::string& files_text)
{
    std::map<std::string, bool> done;
    std::stringstream files(files_text);
    std::string file;
    classifier_scratch scratch{};
    while (std::getline(files, file, ',')) {
        const std::vector<feature_row> rows = read_feature_rows(file);
        for (size_t first = 0; first < rows.size();) {
            size_t end = first + 1;
            while (end < rows.size() && same_page(rows[first], rows[end]))
                ++end;
            const feature_row& page = rows[first];
            const std::string key = page.source_script + " @" + std::to_string(page.resolution);
            bool right = end - first == 4 && page.characters >= 200 && !done[key];
            for (size_t r = first; right && r < end; ++r) {
                orient_engine_result result{orient_0, script_roman, 0.0, 1.0};
                orient_classify(rows[r].features, static_cast<uint32_t>(rows[r].resolution), 1, 0, &result, scratch);
                right = static_cast<int>(result.script_id) == rows[r].script &&
                        static_cast<int>(orient_degrees(result.orientation_code)) == rows[r].turn;
            }
            if (right) {
                done[key] = true;
                std::printf("    // %s, %d dpi, %d characters\n", page.source_script.c_str(), page.dpi,
                            page.characters);
                for (size_t r = first; r < end; ++r) {
                    std::printf("    {%d, %d, orient_%d, {", rows[r].script, rows[r].resolution, rows[r].turn);
                    for (int f = 0; f < kFeatureCount; ++f)
                        std::printf(f ? ",%d" : "%d", rows[r].features[f]);
                    std::printf("}},\n");
                }
            }
            first = end;
        }
    }
    return 0;
}

struct grey
{
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> pixels;
};

bool read_pgm(const std::string& path, grey* image)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    in >> magic >> image->width >> image->height >> maximum;
    in.get();
    if (magic != "P5" || maximum != 255)
        return false;
    image->pixels.resize(static_cast<size_t>(image->width) * image->height);
    in.read(reinterpret_cast<char*>(image->pixels.data()), static_cast<std::streamsize>(image->pixels.size()));
    return static_cast<bool>(in);
}

grey turned(const grey& page, int turn)
{
    if (turn == 0)
        return page;
    grey out;
    const bool sideways = turn != 180;
    out.width = sideways ? page.height : page.width;
    out.height = sideways ? page.width : page.height;
    out.pixels.resize(page.pixels.size());
    for (uint32_t y = 0; y < page.height; ++y)
        for (uint32_t x = 0; x < page.width; ++x) {
            uint32_t ox = page.width - 1 - x;
            uint32_t oy = page.height - 1 - y;
            if (turn == 90) {
                ox = page.height - 1 - y;
                oy = x;
            } else if (turn == 270) {
                ox = y;
                oy = page.width - 1 - x;
            }
            out.pixels[static_cast<size_t>(oy) * out.width + ox] = page.pixels[static_cast<size_t>(y) * page.width + x];
        }
    return out;
}

int measure_scan(const std::string& path, uint32_t dpi)
{
    grey page;
    if (!read_pgm(path, &page)) {
        std::cerr << "not a grey PGM: " << path << "\n";
        return 1;
    }
    for (int turn : {0, 90, 180, 270}) {
        const grey view = turned(page, turn);
        const image_descriptor image{view.width, view.height, 1, view.width, 0, view.pixels.data()};
        const orient_params params{1, 0, dpi};
        orient_result result{};
        const int ok = ScriptOrientationDetectionBitmap(&image, &params, &result);
        std::printf("turn %3d: ok %d rotation %3u script %u orient_conf %.1f script_conf %.1f\n", turn, ok,
                    result.rotation_deg, result.script_id, result.orient_conf, result.script_conf);
    }
    return 0;
}

int print_features(const std::string& path, uint32_t dpi)
{
    grey page;
    if (!read_pgm(path, &page)) {
        std::cerr << "not a grey PGM: " << path << "\n";
        return 1;
    }
    std::vector<unsigned char> arena;
    for (int turn : {0, 90, 180, 270}) {
        const grey view = turned(page, turn);
        orient_image image{view.pixels.data(), view.height, view.width, dpi};
        orient_engine_params params{&image, 1, 0};
        arena.assign(orient_mem_req(&params), 0);
        orient_engine* engine = nullptr;
        feature_row row;
        row.source_script = "scan";
        row.resolution = static_cast<int>(orient_working_dpi(dpi));
        row.dpi = static_cast<int>(dpi);
        row.turn = turn;
        row.family = "scan";
        row.text = path.substr(path.find_last_of('/') + 1);
        if (arena.empty() || orient_init(arena.data(), &engine, &params) != orient_ok ||
            orient_extract_features(engine, image, row.features) != orient_ok)
            continue;
        std::printf("%s\n", format_feature_row(row).c_str());
    }
    return 0;
}

int measure_jpeg(const std::string& path, uint32_t dpi)
{
    const std::wstring wide(path.begin(), path.end());
    const orient_params params{1, 0, dpi};
    orient_result result{};
    const int ok = ScriptOrientationDetectionJpeg(wide.c_str(), &params, &result);
    std::printf("jpeg: ok %d rotation %3u script %u orient_conf %.1f script_conf %.1f\n", ok, result.rotation_deg,
                result.script_id, result.orient_conf, result.script_conf);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2)
        options[argv[i]] = argv[i + 1];
    if (options.count("--rows") && options.count("--neighbours")) {
        // --neighbour-rows N keeps the first N rows of each training file (N / 4 pages), for a
        // learning curve of the neighbours.
        const size_t rows_per_file =
            options.count("--neighbour-rows") ? std::stoul(options["--neighbour-rows"]) : SIZE_MAX;
        std::vector<feature_row> training;
        std::stringstream files(options["--neighbours"]);
        std::string file;
        while (std::getline(files, file, ',')) {
            std::vector<feature_row> rows = read_feature_rows(file);
            rows.resize(std::min(rows.size(), rows_per_file));
            training.insert(training.end(), rows.begin(), rows.end());
        }
        const nearest_neighbours learner(training, kTrainingCharacters);
        return measure_rows(options["--rows"], [&](const feature_row& row) { return learner.classify(row); });
    }
    if (options.count("--rows")) {
        classifier_scratch scratch{};
        return measure_rows(options["--rows"],
                            [&](const feature_row& row) { return classify_with_models(row, scratch); });
    }
    if (options.count("--steps"))
        return measure_steps(options["--steps"]);
    if (options.count("--fixture"))
        return print_fixture(options["--fixture"]);
    if (options.count("--scan") && options.count("--dpi"))
        return measure_scan(options["--scan"], static_cast<uint32_t>(std::stoul(options["--dpi"])));
    if (options.count("--features") && options.count("--dpi"))
        return print_features(options["--features"], static_cast<uint32_t>(std::stoul(options["--dpi"])));
    if (options.count("--jpeg") && options.count("--dpi"))
        return measure_jpeg(options["--jpeg"], static_cast<uint32_t>(std::stoul(options["--dpi"])));
    std::cerr << "usage: measure_models --rows FILES [--neighbours TRAINING_FILES [--neighbour-rows N]] | --steps "
                 "FILES | --fixture FILES | "
                 "--scan PAGE.pgm --dpi N | "
                 "--features PAGE.pgm "
                 "--dpi N | "
                 "--jpeg PAGE.jpg --dpi N\n";
    return 2;
}
