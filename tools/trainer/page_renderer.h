// Sets a page of one corpus with Pango and cairo at a random resolution of its set (100-200 dpi
// for the 150-dpi models, 201-600 for the others) and makes it look scanned (scan_look.h): one
// to three columns, vertical columns for Chinese and Japanese, headings, rules, frames, specks
// and halftone patches, a small skew. Single-threaded; a seed repeats the pages.
#pragma once

#include <pango/pangocairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "feature_rows.h"
#include "page_text.h"
#include "sample_corpus.h"
#include "sample_random.h"
#include "scan_look.h"

class renderer
{
public:
    // `monospaced_tables` and `spread_ink` are the shares of training pages that take those two
    // variations (below); held-out pages take neither.
    renderer(std::string corpus, const std::filesystem::path& corpus_root, bool held_out, int resolution, uint32_t seed,
             double monospaced_tables, double spread_ink);
    ~renderer();
    renderer(const renderer&) = delete;
    renderer& operator=(const renderer&) = delete;

    bool Ready() const { return !m_families.empty() && m_writer.HasText(); }

    // Renders one page; false when the text or the font could not make one.
    bool Render(grey_page* page, feature_row* row);

private:
    std::string m_corpus;
    bool m_held_out;
    double m_monospaced_tables;
    double m_spread_ink;
    int m_resolution;
    sample_random m_random;
    // The training pages' variations beyond the held-out pages' look draw from a generator of
    // their own, so that the held-out pages stay the same pages from one round to the next.
    std::mt19937 m_variation;
    page_writer m_writer;
    PangoFontMap* m_map = nullptr;
    PangoContext* m_context = nullptr;
    std::vector<std::string> m_families;
    std::vector<std::unique_ptr<resolved_font>> m_fonts;
};
