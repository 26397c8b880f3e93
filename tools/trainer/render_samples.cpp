// Renders training and test pages for the script and orientation models and turns each page,
// in all four turns, into the detector's 74 features with the library's own extractor.
//
// Pages are set with Pango from the system's fonts and the prose that make_corpus.py gathered,
// then made to look scanned: columns, tables, specks and halftone patches, a small skew, blur,
// thick or broken strokes, grey or bilevel, noise and JPEG loss. Font families and text sources
// are split into a training part and a held-out part, so the test pages share neither with the
// training pages.
//
// Usage: render_samples --corpus DIR --script NAME --resolution 150|300 --split train|test
//                       --count N --seed S --out FILE [--pages DIR]
//                       [--monospaced-tables SHARE] [--spread-ink SHARE]
// The two shares (0 unless given) vary training pages beyond the held-out ones' look.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "feature_rows.h"
#include "page_renderer.h"
#include "scan_look.h"
#include "scriptorientation/orient_engine.h"

namespace {

namespace fs = std::filesystem;

void write_pgm(const grey_page& page, const fs::path& path)
{
    std::ofstream out(path, std::ios::binary);
    out << "P5\n" << page.width << ' ' << page.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(page.pixels.data()), static_cast<std::streamsize>(page.pixels.size()));
}

// Features of one page in one turn through the library's extractor; false when the page gives
// none (too few characters, no contrast).
class feature_extractor
{
public:
    bool Extract(const grey_page& page, uint32_t dpi, int32_t* features)
    {
        orient_image image{page.pixels.data(), page.height, page.width, dpi};
        orient_engine_params params{&image, 1, 0};
        const size_t size = orient_mem_req(&params);
        if (size == 0)
            return false;
        if (m_arena.size() < size)
            m_arena.resize(size);
        orient_engine* engine = nullptr;
        if (orient_init(m_arena.data(), &engine, &params) != orient_ok)
            return false;
        return orient_extract_features(engine, image, features) == orient_ok;
    }

private:
    std::vector<unsigned char> m_arena;
};

} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2)
        options[argv[i]] = argv[i + 1];
    for (const char* required : {"--corpus", "--script", "--resolution", "--split", "--count", "--seed", "--out"}) {
        if (!options.count(required)) {
            std::cerr
                << "usage: render_samples --corpus DIR --script NAME --resolution 150|300 --split train|test "
                   "--count N --seed S --out FILE [--pages DIR] [--monospaced-tables SHARE] [--spread-ink SHARE]\n";
            return 2;
        }
    }
    const std::string script = options["--script"];
    const bool held_out = options["--split"] == "test";
    const int resolution = std::stoi(options["--resolution"]);
    const int count = std::stoi(options["--count"]);
    const auto share = [&options](const char* name) { return options.count(name) ? std::stod(options[name]) : 0.0; };
    renderer pages(script, options["--corpus"], held_out, resolution,
                   static_cast<uint32_t>(std::stoul(options["--seed"])), share("--monospaced-tables"),
                   share("--spread-ink"));
    if (!pages.Ready()) {
        std::cerr << "nothing to render for " << script << "\n";
        return 1;
    }
    std::ofstream out(options["--out"]);
    const fs::path page_folder = options.count("--pages") ? fs::path(options["--pages"]) : fs::path();
    if (!page_folder.empty())
        fs::create_directories(page_folder);
    feature_extractor extractor;
    int made = 0;
    for (int attempt = 0; made < count && attempt < count * 4; ++attempt) {
        grey_page page;
        feature_row row;
        if (!pages.Render(&page, &row))
            continue;
        bool any = false;
        for (int turn : {0, 90, 180, 270}) {
            const grey_page view = turned(page, turn);
            row.turn = turn;
            if (!extractor.Extract(view, static_cast<uint32_t>(row.dpi), row.features))
                continue;
            out << format_feature_row(row) << '\n';
            any = true;
        }
        if (!page_folder.empty() && made < 12)
            write_pgm(page,
                      page_folder / (script + "-" + std::to_string(resolution) + "-" + std::to_string(made) + ".pgm"));
        if (any)
            ++made;
    }
    std::cerr << script << " " << resolution << " " << (held_out ? "test" : "train") << ": " << made << " pages\n";
    return 0;
}
