// Trains one of the detector's 22 models from rendered samples and writes it as a compact
// table, or assembles the tables of all models into the file that the library compiles.
//
//   train_models --rows FILE[,FILE...] --resolution 150|300 --slot 0..10 --out PREFIX
//                [--per-class N] [--class-counts LABEL:N,...] [--corpus-weights CORPUS:W,...]
//                [--grid-samples N] [--group-folds none|family] [--min-characters N]
//                [--scale-quantile Q] [--seed S]
//   train_models --assemble FOLDER --out orient_model_tables.inc [--keep OLD_TABLES]
//
// The cost and the kernel width are chosen by a grid search with three-fold cross-validation
// on a subset; the sigmoids are fitted on five-fold cross-validated decision values. Every
// random choice comes from one generator with a fixed seed, so a run can be repeated.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "feature_rows.h"
#include "scriptorientation/orient_engine.h"
#include "scriptorientation/orient_models.h"
#include "smo.h"

namespace {

namespace fs = std::filesystem;

const std::vector<int>& labels_of_slot(int slot)
{
    static const std::vector<int> orientation = {0, 180, 270, 90};
    static const std::map<int, std::vector<int>> script = {{slot_script_step5, {2, 8}},
                                                           {slot_script_step4, {8, 5}},
                                                           {slot_script_step3, {7, 3}},
                                                           {slot_script_step2, {0, 1}},
                                                           {slot_script_step1, {6, 1}}};
    return slot < slot_script_step5 ? orientation : script.at(slot);
}

// Up to `per_class` samples of each class (`class_counts` may give a class another number),
// drawn from the corpora that make the class in turns, a corpus taking its weight's number of
// samples a turn (one unless `corpus_weights` says otherwise).
std::vector<std::pair<int, const feature_row*>> balanced(const std::vector<feature_row>& rows, int slot,
                                                         size_t per_class, const std::map<int, size_t>& class_counts,
                                                         const std::map<std::string, int>& corpus_weights,
                                                         std::mt19937& rng)
{
    std::map<int, std::map<std::string, std::vector<const feature_row*>>> pools;
    for (const feature_row& row : rows) {
        const int c = class_in_slot(slot, row);
        if (c >= 0)
            pools[c][row.source_script].push_back(&row);
    }
    std::vector<std::pair<int, const feature_row*>> chosen;
    for (auto& [label, by_source] : pools) {
        for (auto& [source, list] : by_source)
            std::shuffle(list.begin(), list.end(), rng);
        const size_t wanted = class_counts.count(label) ? class_counts.at(label) : per_class;
        std::map<std::string, size_t> next;
        size_t taken = 0;
        for (bool any = true; any && taken < wanted;) {
            any = false;
            for (auto& [source, list] : by_source) {
                const int weight = corpus_weights.count(source) ? corpus_weights.at(source) : 1;
                for (int w = 0; w < weight && next[source] < list.size() && taken < wanted; ++w) {
                    chosen.emplace_back(label, list[next[source]++]);
                    ++taken;
                    any = true;
                }
            }
        }
    }
    return chosen;
}

// A support vector as text, one character a feature (orient_models.h), with an octal escape for
// the characters past printable ASCII.
std::string packed_features(const int32_t* features)
{
    std::string out;
    for (int i = 0; i < kFeatureCount; ++i) {
        const unsigned char c = character_of_feature(std::clamp(features[i], 0, kLargestPackedFeature));
        if (c > '~') {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

template <typename T>
void write_array(std::ostream& out, const char* type, const std::string& name, const std::vector<T>& values)
{
    out << "const " << type << ' ' << name << "[] = {";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i % 8 == 0)
            out << "\n    ";
        char text[40];
        if constexpr (std::is_integral_v<T>)
            std::snprintf(text, sizeof text, "%d,", static_cast<int>(values[i]));
        else
            std::snprintf(text, sizeof text, std::is_same_v<T, float> ? "%.6g," : "%.17g,",
                          static_cast<double>(values[i]));
        out << text;
    }
    out << "\n};\n";
}

struct grid_choice
{
    double accuracy = -1.0;
    double cost = 1.0;
    double gamma = 1.0 / 32;
};

// The cost and kernel width with the best three-fold cross-validated accuracy: a coarse grid in
// steps of four, then the steps of two around its best point, where the optimum usually lies.
grid_choice search_cost_and_gamma(const std::vector<dense_sample>& grid_set, const std::vector<int>& labels, int slot,
                                  int resolution, std::mt19937& rng)
{
    grid_choice best;
    const auto consider = [&](double cost, double gamma) {
        const double accuracy = cross_validate(grid_set, labels, cost, gamma, 3, rng);
        std::cerr << "slot " << slot << " @" << resolution << ": C " << cost << " gamma " << gamma << " -> " << accuracy
                  << "\n";
        if (accuracy > best.accuracy + 1e-9)
            best = {accuracy, cost, gamma};
    };
    for (double cost : {1.0, 4.0, 16.0, 64.0, 256.0, 1024.0})
        for (double gamma : {1.0 / 2048, 1.0 / 512, 1.0 / 128, 1.0 / 32, 1.0 / 8, 1.0 / 2, 2.0})
            consider(cost, gamma);
    const grid_choice coarse = best;
    for (double cost_step : {0.5, 1.0, 2.0})
        for (double gamma_step : {0.5, 1.0, 2.0})
            if (cost_step != 1.0 || gamma_step != 1.0)
                consider(coarse.cost * cost_step, coarse.gamma * gamma_step);
    return best;
}

int train(const std::map<std::string, std::string>& options)
{
    const int resolution = std::stoi(options.at("--resolution"));
    const int slot = std::stoi(options.at("--slot"));
    // The script models see many corpora in one class, so they take more samples than the
    // orientation models; the tables' size bounds both.
    const size_t per_class =
        options.count("--per-class") ? std::stoul(options.at("--per-class")) : (slot >= slot_script_step5 ? 2200 : 800);
    const size_t grid_samples = options.count("--grid-samples") ? std::stoul(options.at("--grid-samples")) : 1000;
    // Pages of a few dozen characters give features so noisy that they only blur the classes.
    const int min_characters = options.count("--min-characters") ? std::stoi(options.at("--min-characters")) : 50;
    const double scale_quantile = options.count("--scale-quantile") ? std::stod(options.at("--scale-quantile")) : 0.0;
    // "LABEL:COUNT,..." and "CORPUS:WEIGHT,...".
    const auto pairs = [&](const char* name) {
        std::vector<std::pair<std::string, int>> out;
        std::stringstream list(options.count(name) ? options.at(name) : std::string());
        std::string item;
        while (std::getline(list, item, ','))
            if (const size_t colon = item.find(':'); colon != std::string::npos)
                out.emplace_back(item.substr(0, colon), std::stoi(item.substr(colon + 1)));
        return out;
    };
    std::map<int, size_t> class_counts;
    for (const auto& [label, count] : pairs("--class-counts"))
        class_counts[std::stoi(label)] = static_cast<size_t>(count);
    std::map<std::string, int> corpus_weights;
    for (const auto& [corpus, weight] : pairs("--corpus-weights"))
        corpus_weights[corpus] = weight;
    // Above 200 dpi Devanagari is the script that the first step loses most, to Roman and
    // Numeral: its headline joins each word into one component too large to count, and what is
    // left are marks and digits. That step sees its pages twice as often as the other corpora's.
    if (!options.count("--corpus-weights") && slot == slot_script_step1 && resolution == 300)
        corpus_weights["devanagari"] = 2;
    std::mt19937 rng(options.count("--seed") ? static_cast<uint32_t>(std::stoul(options.at("--seed"))) : 20240601u);

    std::vector<feature_row> rows;
    std::stringstream files(options.at("--rows"));
    std::string file;
    while (std::getline(files, file, ','))
        for (feature_row& row : read_feature_rows(file))
            if (row.resolution == resolution && row.characters >= min_characters)
                rows.push_back(row);

    const std::vector<int>& labels = labels_of_slot(slot);
    const auto chosen = balanced(rows, slot, per_class, class_counts, corpus_weights, rng);
    if (chosen.empty()) {
        std::cerr << "no samples for slot " << slot << "\n";
        return 1;
    }

    // Scale table: every feature between two quantiles of its training values (by default its
    // smallest and largest). Values beyond them scale past -1 and +1, in training as in the
    // predictor, so a few outliers do not squeeze the rest of a feature's values together.
    std::vector<double> scale = {-1.0, 1.0};
    for (int f = 0; f < kFeatureCount; ++f) {
        std::vector<int> values;
        for (const auto& [label, row] : chosen)
            values.push_back(row->features[f]);
        std::sort(values.begin(), values.end());
        const auto cut = static_cast<size_t>(scale_quantile * static_cast<double>(values.size() - 1));
        int lo = values[cut];
        int hi = values[values.size() - 1 - cut];
        if (lo == hi) {
            lo = values.front();
            hi = values.back();
        }
        scale.push_back(lo);
        scale.push_back(hi);
    }
    // The grid search holds out whole font families, as the measurement does, so that it favours
    // models that carry over to families never seen. The 300-dpi script models are the exception:
    // held out by family, their search chose models that passed the tables' budget.
    const bool group_folds = options.count("--group-folds") ? options.at("--group-folds") == "family"
                                                            : slot < slot_script_step5 || resolution == 150;
    std::map<std::string, int> family_group;
    std::vector<dense_sample> samples;
    for (const auto& [label, row] : chosen) {
        dense_sample sample{std::vector<float>(kFeatureCount, 0.0f), label};
        if (group_folds)
            sample.group = family_group.emplace(row->family, static_cast<int>(family_group.size())).first->second;
        for (int f = 0; f < kFeatureCount; ++f) {
            const double lo = scale[2 + 2 * f];
            const double hi = scale[3 + 2 * f];
            if (lo != hi)
                sample.x[f] = static_cast<float>(-1.0 + 2.0 * (row->features[f] - lo) / (hi - lo));
        }
        samples.push_back(std::move(sample));
    }

    std::vector<dense_sample> grid_set = samples;
    std::shuffle(grid_set.begin(), grid_set.end(), rng);
    if (grid_set.size() > grid_samples)
        grid_set.resize(grid_samples);
    const grid_choice best = search_cost_and_gamma(grid_set, labels, slot, resolution, rng);
    const multiclass_machine machine = train_multiclass(samples, labels, best.cost, best.gamma, true, rng);

    const std::string name = "kModel" + std::to_string(resolution) + "Slot" + std::to_string(slot);
    std::ofstream arrays(options.at("--out") + ".arrays");
    arrays << "// slot " << slot << " at " << resolution << " dpi: " << samples.size() << " samples, C " << best.cost
           << ", gamma " << best.gamma << ", cross-validated accuracy " << best.accuracy << "\n";
    write_array(arrays, "int32_t", name + "Labels", machine.labels);
    write_array(arrays, "int32_t", name + "Counts", machine.vectors_per_class);
    arrays << "const char " << name << "Vectors[] =";
    for (int v : machine.vector_index)
        arrays << "\n\"" << packed_features(chosen[static_cast<size_t>(v)].second->features) << '"';
    if (machine.vector_index.empty())
        arrays << " \"\"";
    arrays << ";\n";
    std::vector<float> coefficients;
    for (const auto& row : machine.coefficients)
        for (double c : row)
            coefficients.push_back(static_cast<float>(c));
    write_array(arrays, "float", name + "Coefficients", coefficients);
    write_array(arrays, "double", name + "Bias", machine.rho);
    write_array(arrays, "double", name + "Slope", machine.slope);
    write_array(arrays, "double", name + "Offset", machine.offset);
    write_array(arrays, "double", name + "Scale", scale);

    std::ofstream entry(options.at("--out") + ".entry");
    char gamma_text[40];
    std::snprintf(gamma_text, sizeof gamma_text, "%.17g", best.gamma);
    entry << "    {" << gamma_text << ", " << labels.size() << ", " << machine.vector_index.size() << ", " << name
          << "Labels, " << name << "Counts, " << name << "Vectors, " << name << "Coefficients, " << name << "Bias, "
          << name << "Slope, " << name << "Offset, " << name << "Scale},\n";
    std::cerr << "slot " << slot << " @" << resolution << ": " << machine.vector_index.size() << " vectors, C "
              << best.cost << ", gamma " << best.gamma << ", accuracy " << best.accuracy << "\n";
    return 0;
}

// The models of a generated tables file, by "RESOLUTION-SLOT": each one's arrays and descriptor line.
struct kept_tables
{
    std::map<std::string, std::string> arrays;
    std::map<std::string, std::string> entries;
};

kept_tables read_tables(const fs::path& file)
{
    kept_tables kept;
    std::ifstream in(file);
    std::string line;
    std::string model;
    int entry_resolution = 0;
    int entry_slot = 0;
    while (std::getline(in, line)) {
        int resolution = 0;
        int slot = 0;
        if (std::sscanf(line.c_str(), "// slot %d at %d dpi", &slot, &resolution) == 2) {
            model = std::to_string(resolution) + "-" + std::to_string(slot);
        } else if (std::sscanf(line.c_str(), "const compact_model kModels%d", &resolution) == 1) {
            model.clear();
            entry_resolution = resolution;
            entry_slot = 0;
            continue;
        }
        if (entry_resolution && line.rfind("    {", 0) == 0)
            kept.entries[std::to_string(entry_resolution) + "-" + std::to_string(entry_slot++)] = line + "\n";
        else if (!model.empty())
            kept.arrays[model] += line + "\n";
    }
    return kept;
}

// Writes the tables of the models in the folder; a model missing there is taken from the `--keep` file.
int assemble(const std::map<std::string, std::string>& options)
{
    const fs::path folder = options.at("--assemble");
    const kept_tables kept = options.count("--keep") ? read_tables(options.at("--keep")) : kept_tables{};
    std::ofstream out(options.at("--out"));
    out << "// Generated by tools/trainer/retrain from rendered samples; retrain instead of editing.\n";
    const auto copy = [&](const std::string& model, const char* suffix, const std::map<std::string, std::string>& old,
                          const char* otherwise) {
        std::ifstream in(folder / (model + suffix));
        if (in)
            out << in.rdbuf();
        else if (old.count(model))
            out << old.at(model);
        else
            out << otherwise;
    };
    for (int resolution : {150, 300})
        for (int slot = 0; slot < model_slot_count; ++slot)
            copy(std::to_string(resolution) + "-" + std::to_string(slot), ".arrays", kept.arrays, "");
    for (int resolution : {150, 300}) {
        out << "const compact_model kModels" << resolution << "[model_slot_count] = {\n";
        for (int slot = 0; slot < model_slot_count; ++slot)
            copy(std::to_string(resolution) + "-" + std::to_string(slot), ".entry", kept.entries, "    {},\n");
        out << "};\n";
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2)
        options[argv[i]] = argv[i + 1];
    if (options.count("--assemble") && options.count("--out"))
        return assemble(options);
    if (options.count("--rows") && options.count("--resolution") && options.count("--slot") && options.count("--out"))
        return train(options);
    std::cerr
        << "usage: train_models --rows FILES --resolution 150|300 --slot N --out PREFIX | --assemble DIR --out FILE "
           "[--keep FILE]\n";
    return 2;
}
