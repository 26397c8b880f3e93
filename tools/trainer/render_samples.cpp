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
#include <pango/pangocairo.h>

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "feature_rows.h"
#include "scriptorientation/orient_engine.h"

namespace {

namespace fs = std::filesystem;

struct font_family
{
    const char* name;
    bool held_out;
};

// Families by corpus. Greek and Cyrillic are set in the Latin families that carry them.
const std::map<std::string, std::vector<font_family>>& families()
{
    static const std::map<std::string, std::vector<font_family>> table = {
        {"latin",
         {{"Nimbus Sans", false},
          {"C059", false},
          {"P052", false},
          {"URW Bookman", false},
          {"URW Gothic", false},
          {"Nimbus Sans Narrow", false},
          {"FreeSerif", false},
          {"FreeSans", false},
          {"FreeMono", false},
          {"Noto Serif", false},
          {"Noto Sans", false},
          {"Liberation Sans", false},
          {"Liberation Mono", false},
          {"DejaVu Serif", false},
          {"Z003", false},
          {"Liberation Serif", true},
          {"DejaVu Sans", true},
          {"Nimbus Mono PS", true}}},
        {"greek",
         {{"Nimbus Sans", false},
          {"C059", false},
          {"P052", false},
          {"FreeSerif", false},
          {"FreeSans", false},
          {"Noto Serif", false},
          {"Noto Sans", false},
          {"Liberation Sans", false},
          {"DejaVu Serif", false},
          {"Liberation Serif", true},
          {"DejaVu Sans", true}}},
        {"cyrillic",
         {{"Nimbus Sans", false},
          {"C059", false},
          {"P052", false},
          {"URW Bookman", false},
          {"FreeSerif", false},
          {"FreeSans", false},
          {"FreeMono", false},
          {"Noto Serif", false},
          {"Noto Sans", false},
          {"Liberation Sans", false},
          {"DejaVu Serif", false},
          {"Liberation Serif", true},
          {"DejaVu Sans", true}}},
        {"chinese",
         {{"AR PL UMing CN", false},
          {"AR PL UMing TW", false},
          {"Noto Sans CJK SC", false},
          {"Noto Serif CJK SC", false},
          {"Noto Sans CJK TC", false},
          {"Noto Serif CJK TC", false},
          {"WenQuanYi Zen Hei", false},
          {"AR PL UKai CN", true},
          {"AR PL UKai TW", true},
          {"WenQuanYi Micro Hei", true}}},
        {"japanese",
         {{"IPAMincho", false},
          {"IPAPMincho", false},
          {"Noto Serif CJK JP", false},
          {"Noto Sans CJK JP", false},
          {"Noto Sans Mono CJK JP", false},
          {"WenQuanYi Zen Hei", false},
          {"IPAGothic", true},
          {"IPAPGothic", true}}},
        {"korean",
         {{"NanumGothic", false},
          {"NanumMyeongjo", false},
          {"NanumSquare", false},
          {"NanumSquareRound", false},
          {"UnDotum", false},
          {"UnGraphic", false},
          {"UnGungseo", false},
          {"UnDinaru", false},
          {"Noto Sans CJK KR", false},
          {"Noto Serif CJK KR", false},
          {"UnBatang", true},
          {"NanumBarunGothic", true}}},
        {"devanagari",
         {{"Noto Sans Devanagari", false},
          {"Noto Serif Devanagari", false},
          {"Sarai", false},
          {"FreeSans", false},
          {"FreeSerif", false},
          {"Lohit Devanagari", true}}},
    };
    return table;
}

int detector_script(const std::string& corpus)
{
    if (corpus == "chinese")
        return script_chinese;
    if (corpus == "japanese")
        return script_japanese;
    if (corpus == "korean")
        return script_korean;
    if (corpus == "devanagari")
        return script_devanagari;
    if (corpus == "numeral")
        return script_numeral;
    return script_roman;
}

// A text source is held out when its name hashes into the last fifth.
bool held_out_source(const std::string& name)
{
    uint32_t hash = 2166136261u;
    for (unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    return hash % 5 == 0;
}

struct text_source
{
    std::string name;
    std::vector<std::string> paragraphs;
};

std::vector<text_source> load_sources(const fs::path& folder, bool held_out, size_t limit, std::mt19937& rng)
{
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (held_out_source(entry.path().stem().string()) == held_out)
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::shuffle(files.begin(), files.end(), rng);
    if (files.size() > limit)
        files.resize(limit);
    std::vector<text_source> sources;
    for (const fs::path& file : files) {
        text_source source{file.stem().string(), {}};
        std::ifstream in(file);
        std::string line;
        while (std::getline(in, line))
            if (!line.empty())
                source.paragraphs.push_back(line);
        if (!source.paragraphs.empty())
            sources.push_back(std::move(source));
    }
    return sources;
}

size_t utf8_length(const std::string& text)
{
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// A font that Pango resolves to the family asked for, and that has every glyph of a text.
class resolved_font
{
public:
    resolved_font(PangoFontMap* map, PangoContext* context, const std::string& family)
    {
        PangoFontDescription* description = pango_font_description_from_string(family.c_str());
        pango_font_description_set_size(description, 12 * PANGO_SCALE);
        m_font = pango_font_map_load_font(map, context, description);
        pango_font_description_free(description);
        if (!m_font)
            return;
        PangoFontDescription* got = pango_font_describe(m_font);
        m_matches = g_ascii_strcasecmp(pango_font_description_get_family(got), family.c_str()) == 0;
        pango_font_description_free(got);
    }
    ~resolved_font()
    {
        if (m_font)
            g_object_unref(m_font);
    }
    resolved_font(const resolved_font&) = delete;
    resolved_font& operator=(const resolved_font&) = delete;

    bool Usable() const { return m_font && m_matches; }

    bool Covers(const std::string& text) const
    {
        const char* p = text.c_str();
        while (*p) {
            const gunichar c = g_utf8_get_char(p);
            if (!g_unichar_isspace(c) && !pango_font_has_char(m_font, c))
                return false;
            p = g_utf8_next_char(p);
        }
        return true;
    }

private:
    PangoFont* m_font = nullptr;
    bool m_matches = false;
};

struct grey_page
{
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> pixels;
};

grey_page turned(const grey_page& page, int turn)
{
    if (turn == 0)
        return page;
    grey_page out;
    const bool sideways = turn == 90 || turn == 270;
    out.width = sideways ? page.height : page.width;
    out.height = sideways ? page.width : page.height;
    out.pixels.resize(page.pixels.size());
    for (uint32_t y = 0; y < page.height; ++y) {
        for (uint32_t x = 0; x < page.width; ++x) {
            uint32_t ox = x;
            uint32_t oy = y;
            if (turn == 90) { // clockwise
                ox = page.height - 1 - y;
                oy = x;
            } else if (turn == 180) {
                ox = page.width - 1 - x;
                oy = page.height - 1 - y;
            } else if (turn == 270) {
                ox = y;
                oy = page.width - 1 - x;
            }
            out.pixels[static_cast<size_t>(oy) * out.width + ox] = page.pixels[static_cast<size_t>(y) * page.width + x];
        }
    }
    return out;
}

void box_blur(std::vector<float>& plane, uint32_t width, uint32_t height, int radius)
{
    if (radius <= 0)
        return;
    std::vector<float> line(std::max(width, height));
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    for (uint32_t y = 0; y < height; ++y) {
        float* row = plane.data() + static_cast<size_t>(y) * width;
        float sum = 0;
        for (int i = -radius; i <= radius; ++i)
            sum += row[std::clamp<int>(i, 0, static_cast<int>(width) - 1)];
        for (uint32_t x = 0; x < width; ++x) {
            line[x] = sum * scale;
            sum += row[std::min<int>(static_cast<int>(x) + radius + 1, static_cast<int>(width) - 1)] -
                   row[std::max<int>(static_cast<int>(x) - radius, 0)];
        }
        std::copy(line.begin(), line.begin() + width, row);
    }
    for (uint32_t x = 0; x < width; ++x) {
        float sum = 0;
        auto at = [&](int y) {
            return plane[static_cast<size_t>(std::clamp<int>(y, 0, static_cast<int>(height) - 1)) * width + x];
        };
        for (int i = -radius; i <= radius; ++i)
            sum += at(i);
        for (uint32_t y = 0; y < height; ++y) {
            line[y] = sum * scale;
            sum += at(static_cast<int>(y) + radius + 1) - at(static_cast<int>(y) - radius);
        }
        for (uint32_t y = 0; y < height; ++y)
            plane[static_cast<size_t>(y) * width + x] = line[y];
    }
}

void jpeg_round_trip(grey_page& page, int quality)
{
    jpeg_compress_struct compress{};
    jpeg_error_mgr errors{};
    compress.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compress);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&compress, &buffer, &size);
    compress.image_width = page.width;
    compress.image_height = page.height;
    compress.input_components = 1;
    compress.in_color_space = JCS_GRAYSCALE;
    jpeg_set_defaults(&compress);
    jpeg_set_quality(&compress, quality, TRUE);
    jpeg_start_compress(&compress, TRUE);
    for (uint32_t y = 0; y < page.height; ++y) {
        JSAMPROW row = page.pixels.data() + static_cast<size_t>(y) * page.width;
        jpeg_write_scanlines(&compress, &row, 1);
    }
    jpeg_finish_compress(&compress);
    jpeg_destroy_compress(&compress);

    jpeg_decompress_struct decompress{};
    decompress.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&decompress);
    jpeg_mem_src(&decompress, buffer, size);
    jpeg_read_header(&decompress, TRUE);
    jpeg_start_decompress(&decompress);
    for (uint32_t y = 0; y < page.height; ++y) {
        JSAMPROW row = page.pixels.data() + static_cast<size_t>(y) * page.width;
        jpeg_read_scanlines(&decompress, &row, 1);
    }
    jpeg_finish_decompress(&decompress);
    jpeg_destroy_decompress(&decompress);
    std::free(buffer);
}

void write_pgm(const grey_page& page, const fs::path& path)
{
    std::ofstream out(path, std::ios::binary);
    out << "P5\n" << page.width << ' ' << page.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(page.pixels.data()), static_cast<std::streamsize>(page.pixels.size()));
}

class renderer
{
public:
    renderer(std::string corpus, fs::path corpus_root, bool held_out, int resolution, uint32_t seed)
        : m_corpus(std::move(corpus)), m_held_out(held_out), m_resolution(resolution), m_rng(seed)
    {
        m_map = pango_cairo_font_map_get_default();
        m_context = pango_font_map_create_context(m_map);
        const std::string text_corpus = m_corpus == "numeral" ? "latin" : m_corpus;
        m_sources = load_sources(corpus_root / text_corpus, held_out, 400, m_rng);
        m_latin = load_sources(corpus_root / "latin", held_out, 60, m_rng);
        for (const font_family& family : families().at(text_corpus)) {
            if (family.held_out != held_out)
                continue;
            auto font = std::make_unique<resolved_font>(m_map, m_context, family.name);
            if (font->Usable()) {
                m_families.push_back(family.name);
                m_fonts.push_back(std::move(font));
            } else {
                std::cerr << "font family not installed: " << family.name << "\n";
            }
        }
    }
    ~renderer() { g_object_unref(m_context); }

    bool Ready() const { return !m_families.empty() && (m_corpus == "numeral" || !m_sources.empty()); }

    // Renders one page; false when the text or the font could not make one.
    bool Render(grey_page* page, feature_row* row, bool keep_clean_copy, grey_page* clean_copy);

private:
    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(m_rng); }
    int Integer(int a, int b) { return std::uniform_int_distribution<int>(a, b)(m_rng); }
    bool Chance(double p) { return Uniform(0, 1) < p; }

    std::string Prose(size_t characters, const resolved_font& font, std::string* source_name);
    std::string NumeralTable(size_t characters);
    std::string LatinWords(const resolved_font& font);

    std::string m_corpus;
    bool m_held_out;
    int m_resolution;
    std::mt19937 m_rng;
    PangoFontMap* m_map = nullptr;
    PangoContext* m_context = nullptr;
    std::vector<text_source> m_sources;
    std::vector<text_source> m_latin;
    std::vector<std::string> m_families;
    std::vector<std::unique_ptr<resolved_font>> m_fonts;
};

std::string renderer::LatinWords(const resolved_font& font)
{
    if (m_latin.empty())
        return "2024";
    for (int attempt = 0; attempt < 10; ++attempt) {
        const text_source& source = m_latin[static_cast<size_t>(Integer(0, static_cast<int>(m_latin.size()) - 1))];
        const std::string& paragraph =
            source.paragraphs[static_cast<size_t>(Integer(0, static_cast<int>(source.paragraphs.size()) - 1))];
        size_t start = paragraph.find(' ', static_cast<size_t>(Integer(0, static_cast<int>(paragraph.size()) / 2)));
        if (start == std::string::npos)
            start = 0;
        std::string words;
        const int count = Integer(1, 3);
        size_t at = start;
        for (int w = 0; w < count && at < paragraph.size(); ++w) {
            size_t end = paragraph.find(' ', at + 1);
            if (end == std::string::npos)
                end = paragraph.size();
            words += paragraph.substr(at, end - at);
            at = end;
        }
        if (Chance(0.4))
            words += " " + std::to_string(Integer(1, 9999));
        if (font.Covers(words))
            return " " + words + " ";
    }
    return " " + std::to_string(Integer(1, 9999)) + " ";
}

std::string renderer::Prose(size_t characters, const resolved_font& font, std::string* source_name)
{
    const text_source& source = m_sources[static_cast<size_t>(Integer(0, static_cast<int>(m_sources.size()) - 1))];
    *source_name = source.name;
    std::string text;
    size_t index = static_cast<size_t>(Integer(0, static_cast<int>(source.paragraphs.size()) - 1));
    const bool mixed = m_corpus != "latin" && m_corpus != "greek" && m_corpus != "cyrillic" && Chance(0.35);
    for (size_t tries = 0; utf8_length(text) < characters && tries < source.paragraphs.size() * 2 + 8; ++tries) {
        const std::string& paragraph = source.paragraphs[index];
        index = (index + 1) % source.paragraphs.size();
        if (!font.Covers(paragraph))
            continue;
        if (!text.empty())
            text += Chance(0.5) ? "\n" : " ";
        text += paragraph;
        if (mixed && Chance(0.5))
            text += LatinWords(font);
    }
    // Cut to about the length asked for, at a character boundary.
    size_t kept = 0;
    size_t cut = 0;
    while (cut < text.size() && kept < characters) {
        cut += static_cast<size_t>(g_utf8_skip[static_cast<unsigned char>(text[cut])]);
        ++kept;
    }
    text.resize(std::min(cut, text.size()));
    return text;
}

std::string renderer::NumeralTable(size_t characters)
{
    std::string text;
    const int columns = Integer(2, 8);
    const int style = Integer(0, 5);
    const bool with_labels = Chance(0.3);
    while (utf8_length(text) < characters) {
        if (with_labels && !m_latin.empty() && Chance(0.5)) {
            const text_source& source = m_latin[static_cast<size_t>(Integer(0, static_cast<int>(m_latin.size()) - 1))];
            const std::string& p = source.paragraphs[0];
            size_t cut = std::min<size_t>(p.size(), static_cast<size_t>(Integer(3, 14)));
            while (cut < p.size() && (static_cast<unsigned char>(p[cut]) & 0xC0) == 0x80)
                ++cut;
            text += p.substr(0, cut);
            text += "\t";
        }
        for (int c = 0; c < columns; ++c) {
            char cell[64];
            const int kind = (style + c) % 6;
            const double value = std::pow(10.0, Uniform(0, 6));
            switch (kind) {
            case 0:
                std::snprintf(cell, sizeof cell, "%d", static_cast<int>(value));
                break;
            case 1:
                std::snprintf(cell, sizeof cell, "%.2f", value / 100);
                break;
            case 2:
                std::snprintf(cell, sizeof cell, "%d,%03d", static_cast<int>(value / 1000), Integer(0, 999));
                break;
            case 3:
                std::snprintf(cell, sizeof cell, "%02d.%02d.%04d", Integer(1, 28), Integer(1, 12), Integer(1950, 2030));
                break;
            case 4:
                std::snprintf(cell, sizeof cell, "%+.1f%%", Uniform(-99, 99));
                break;
            default:
                std::snprintf(cell, sizeof cell, "%d-%04d", Integer(10, 999), Integer(0, 9999));
                break;
            }
            text += cell;
            text += c + 1 < columns ? (Chance(0.7) ? "\t" : "   ") : "\n";
        }
    }
    return text;
}

bool renderer::Render(grey_page* page, feature_row* row, bool keep_clean_copy, grey_page* clean_copy)
{
    const size_t family_index = static_cast<size_t>(Integer(0, static_cast<int>(m_families.size()) - 1));
    const resolved_font& font = *m_fonts[family_index];
    const int dpi = m_resolution == 150 ? Integer(100, 200) : Integer(201, 600);
    // Character counts spread evenly over the logarithm from 20 to 2,000.
    const auto characters = static_cast<size_t>(std::exp(Uniform(std::log(20.0), std::log(2000.0))));

    std::string source_name = "generated";
    std::string text = m_corpus == "numeral" ? NumeralTable(characters) : Prose(characters, font, &source_name);
    if (utf8_length(text) < 10)
        return false;
    const bool alphabetic = m_corpus == "latin" || m_corpus == "greek" || m_corpus == "cyrillic";
    if (alphabetic && Chance(0.1)) {
        gchar* upper = g_utf8_strup(text.c_str(), -1);
        text = upper;
        g_free(upper);
    }

    const double points = Uniform(7, 16);
    const bool bold = Chance(0.2);
    const bool italic = alphabetic && Chance(0.15);
    const bool vertical = (m_corpus == "chinese" || m_corpus == "japanese") && Chance(0.3);
    const int columns = Chance(0.7) ? 1 : (Chance(0.6) ? 2 : 3);
    const double column_inches = Uniform(1.8, 6.5) / columns + 0.6;
    const double skew = Uniform(-3, 3) * M_PI / 180.0;

    // Lay the text out, split over the columns, to learn the page's size.
    PangoFontDescription* description = pango_font_description_from_string(m_families[family_index].c_str());
    pango_font_description_set_size(description, static_cast<int>(points * PANGO_SCALE));
    if (bold)
        pango_font_description_set_weight(description, PANGO_WEIGHT_BOLD);
    if (italic)
        pango_font_description_set_style(description, PANGO_STYLE_ITALIC);

    cairo_surface_t* probe_surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* probe = cairo_create(probe_surface);
    PangoContext* context = pango_cairo_create_context(probe);
    pango_cairo_context_set_resolution(context, dpi);
    std::vector<PangoLayout*> layouts;
    const size_t per_column = (text.size() + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns);
    size_t at = 0;
    int unknown = 0;
    const int line_px = static_cast<int>(column_inches * dpi);
    const int em_px = static_cast<int>(points / 72.0 * dpi);
    for (int c = 0; c < columns && at < text.size(); ++c) {
        size_t end = std::min(text.size(), at + per_column);
        if (vertical)
            break;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        PangoLayout* layout = pango_layout_new(context);
        pango_layout_set_font_description(layout, description);
        pango_layout_set_width(layout, line_px * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_spacing(layout, static_cast<int>(Uniform(0, 0.4) * points / 72.0 * dpi * PANGO_SCALE));
        const std::string part = text.substr(at, end - at);
        pango_layout_set_text(layout, part.c_str(), static_cast<int>(part.size()));
        unknown += pango_layout_get_unknown_glyphs_count(layout);
        layouts.push_back(layout);
        at = end;
    }
    if (vertical) {
        // Upright characters one under another: each column is a layout of one-character lines,
        // and the columns follow one another from right to left.
        const size_t per_line = std::max<size_t>(4, static_cast<size_t>(line_px / std::max(1, em_px)));
        size_t index = 0;
        while (index < text.size()) {
            std::string column;
            size_t n = 0;
            while (index < text.size() && n < per_line) {
                const size_t step = static_cast<size_t>(g_utf8_skip[static_cast<unsigned char>(text[index])]);
                const std::string ch = text.substr(index, step);
                index += step;
                if (ch == "\n" || ch == " ")
                    continue;
                if (n++)
                    column += "\n";
                column += ch;
            }
            if (column.empty())
                break;
            PangoLayout* layout = pango_layout_new(context);
            pango_layout_set_font_description(layout, description);
            pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
            pango_layout_set_spacing(layout, static_cast<int>(Uniform(-0.1, 0.2) * em_px * PANGO_SCALE));
            pango_layout_set_text(layout, column.c_str(), static_cast<int>(column.size()));
            unknown += pango_layout_get_unknown_glyphs_count(layout);
            layouts.push_back(layout);
        }
    }
    pango_font_description_free(description);

    int block_w = 0;
    int block_h = 0;
    const int gutter = vertical ? static_cast<int>(Uniform(0.2, 0.8) * points / 72.0 * dpi)
                                : static_cast<int>(Uniform(0.2, 0.5) * dpi);
    std::vector<std::pair<int, int>> sizes;
    for (PangoLayout* layout : layouts) {
        int w = 0;
        int h = 0;
        pango_layout_get_pixel_size(layout, &w, &h);
        sizes.emplace_back(w, h);
        block_w += w + gutter;
        block_h = std::max(block_h, h);
    }
    bool ok = unknown == 0 && block_w > 0 && block_h > 0;
    const int margin = static_cast<int>(Uniform(0.1, 0.6) * dpi);
    const int page_w = block_w + 2 * margin + static_cast<int>(std::fabs(std::sin(skew)) * block_h);
    const int page_h = block_h + 2 * margin + static_cast<int>(std::fabs(std::sin(skew)) * block_w);
    ok = ok && page_w > 16 && page_h > 16 && page_w <= 9000 && page_h <= 9000;

    if (ok) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, page_w, page_h);
        cairo_t* cr = cairo_create(surface);
        pango_cairo_update_context(cr, context);
        cairo_translate(cr, page_w / 2.0, page_h / 2.0);
        cairo_rotate(cr, skew);
        cairo_translate(cr, -block_w / 2.0, -block_h / 2.0);
        int x = 0;
        for (size_t i = 0; i < layouts.size(); ++i) {
            cairo_save(cr);
            if (vertical) {
                cairo_translate(cr, block_w - x - gutter - sizes[i].first, 0);
            } else {
                cairo_translate(cr, x, 0);
            }
            pango_cairo_update_layout(cr, layouts[i]);
            pango_cairo_show_layout(cr, layouts[i]);
            cairo_restore(cr);
            x += sizes[i].first + gutter;
        }
        // Table rules.
        if ((m_corpus == "numeral" && Chance(0.5)) || Chance(0.05)) {
            cairo_set_line_width(cr, Uniform(0.5, 2.5) * dpi / 150.0);
            const int rules = Integer(2, 12);
            for (int r = 0; r < rules; ++r) {
                const double y = Uniform(0, block_h);
                cairo_move_to(cr, 0, y);
                cairo_line_to(cr, block_w, y);
            }
            if (Chance(0.5))
                for (int r = 0; r < Integer(1, 6); ++r) {
                    const double vx = Uniform(0, block_w);
                    cairo_move_to(cr, vx, 0);
                    cairo_line_to(cr, vx, block_h);
                }
            cairo_stroke(cr);
        }
        cairo_identity_matrix(cr);
        // Specks.
        const int specks = Chance(0.5) ? Integer(0, 60) : 0;
        for (int s = 0; s < specks; ++s) {
            cairo_arc(cr, Uniform(0, page_w), Uniform(0, page_h), Uniform(0.3, 3.0) * dpi / 150.0, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        // A halftone patch, as of a picture.
        if (Chance(0.15)) {
            const double pitch = Uniform(0.012, 0.06) * dpi;
            const double px = Uniform(0, page_w * 0.7);
            const double py = Uniform(0, page_h * 0.7);
            const double pw = Uniform(0.1, 0.3) * page_w;
            const double ph = Uniform(0.1, 0.3) * page_h;
            const double level = Uniform(0.1, 0.45);
            for (double yy = py; yy < py + ph; yy += pitch)
                for (double xx = px; xx < px + pw; xx += pitch) {
                    cairo_arc(cr, xx, yy, pitch * level * Uniform(0.6, 1.4), 0, 2 * M_PI);
                    cairo_fill(cr);
                }
        }
        cairo_surface_flush(surface);

        // Paper and ink, blur, stroke weight, noise, bilevel or grey, JPEG loss.
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* coverage = cairo_image_surface_get_data(surface);
        std::vector<float> plane(static_cast<size_t>(page_w) * page_h);
        for (int yy = 0; yy < page_h; ++yy)
            for (int xx = 0; xx < page_w; ++xx)
                plane[static_cast<size_t>(yy) * page_w + xx] = coverage[yy * stride + xx] / 255.0f;
        if (keep_clean_copy) {
            clean_copy->width = static_cast<uint32_t>(page_w);
            clean_copy->height = static_cast<uint32_t>(page_h);
            clean_copy->pixels.resize(plane.size());
            for (size_t i = 0; i < plane.size(); ++i)
                clean_copy->pixels[i] = static_cast<uint8_t>(255 - 255 * plane[i]);
        }
        const double blur_scale = dpi / 200.0;
        box_blur(plane, static_cast<uint32_t>(page_w), static_cast<uint32_t>(page_h),
                 Chance(0.6) ? static_cast<int>(std::lround(Uniform(0.3, 1.2) * blur_scale)) : 0);
        const bool bilevel = Chance(0.35);
        const float weight = static_cast<float>(Uniform(0.3, 0.7)); // coverage at which a stroke's edge lies
        const float paper = static_cast<float>(Uniform(175, 255));
        const float ink = static_cast<float>(Uniform(0, 90));
        const float noise = static_cast<float>(Chance(0.5) ? Uniform(0, 14) : 0);
        std::normal_distribution<float> gauss(0.0f, 1.0f);
        page->width = static_cast<uint32_t>(page_w);
        page->height = static_cast<uint32_t>(page_h);
        page->pixels.resize(plane.size());
        const bool broken = Chance(0.1);
        for (size_t i = 0; i < plane.size(); ++i) {
            float c = plane[i];
            if (broken && c > 0 && Chance(0.02))
                c = 0;
            float value;
            if (bilevel) {
                value = c + (noise > 0 ? gauss(m_rng) * noise / 255.0f : 0.0f) > weight ? 0.0f : 255.0f;
            } else {
                // A tone curve around the stroke edge thickens or thins strokes.
                const float t = std::clamp((c - weight) * 2.5f + 0.5f, 0.0f, 1.0f);
                value = paper - (paper - ink) * t + (noise > 0 ? gauss(m_rng) * noise : 0.0f);
            }
            page->pixels[i] = static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
        }
        if (Chance(0.4))
            jpeg_round_trip(*page, Integer(25, 92));
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    for (PangoLayout* layout : layouts)
        g_object_unref(layout);
    g_object_unref(context);
    cairo_destroy(probe);
    cairo_surface_destroy(probe_surface);
    if (!ok)
        return false;

    row->script = detector_script(m_corpus);
    row->source_script = m_corpus;
    row->resolution = m_resolution;
    row->dpi = dpi;
    row->family = m_families[family_index];
    std::replace(row->family.begin(), row->family.end(), ' ', '_');
    row->text = source_name;
    row->characters = static_cast<int>(utf8_length(text));
    return true;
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
            std::cerr << "usage: render_samples --corpus DIR --script NAME --resolution 150|300 --split train|test "
                         "--count N --seed S --out FILE [--pages DIR]\n";
            return 2;
        }
    }
    const std::string script = options["--script"];
    const bool held_out = options["--split"] == "test";
    const int resolution = std::stoi(options["--resolution"]);
    const int count = std::stoi(options["--count"]);
    renderer pages(script, options["--corpus"], held_out, resolution,
                   static_cast<uint32_t>(std::stoul(options["--seed"])));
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
        grey_page clean;
        feature_row row;
        if (!pages.Render(&page, &row, false, &clean))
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
