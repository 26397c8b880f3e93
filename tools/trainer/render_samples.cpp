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
#include <pango/pangocairo.h>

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
#include "scan_look.h"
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
          {"cwTeXKai", false},
          {"LXGW WenKai", false},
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

void write_pgm(const grey_page& page, const fs::path& path)
{
    std::ofstream out(path, std::ios::binary);
    out << "P5\n" << page.width << ' ' << page.height << "\n255\n";
    out.write(reinterpret_cast<const char*>(page.pixels.data()), static_cast<std::streamsize>(page.pixels.size()));
}

// How the text of a page is arranged.
enum class page_layout
{
    prose,    // paragraphs
    document, // paragraphs under headings in larger, bold type
    items,    // numbered paragraphs, some with the answers of an exam question
    table,    // rows of cells, words and numbers, between rules
};

struct page_text
{
    std::string text;
    std::vector<std::pair<size_t, size_t>> emphasis; // byte ranges of headings
};

class renderer
{
public:
    // `monospaced_tables` and `spread_ink` are the shares of training pages that take those two
    // variations (below); held-out pages take neither.
    renderer(std::string corpus, fs::path corpus_root, bool held_out, int resolution, uint32_t seed,
             double monospaced_tables, double spread_ink)
        : m_corpus(std::move(corpus)),
          m_held_out(held_out),
          m_monospaced_tables(monospaced_tables),
          m_spread_ink(spread_ink),
          m_resolution(resolution),
          m_rng(seed),
          m_variation(seed ^ 0x5bd1e995u)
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
    bool Render(grey_page* page, feature_row* row);

private:
    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(m_rng); }
    int Integer(int a, int b) { return std::uniform_int_distribution<int>(a, b)(m_rng); }
    bool Chance(double p) { return Uniform(0, 1) < p; }

    std::string Prose(size_t characters, const resolved_font& font, std::string* source_name);
    std::string NumeralTable(size_t characters);
    std::string NumberCell(int kind);
    // A few words (alphabetic scripts) or characters of the page's prose.
    std::string Snippet(size_t shortest, size_t longest, const resolved_font& font);
    // Prose as a document with headings, as numbered items with an exam's answers, or as a table.
    page_text Document(size_t characters, const resolved_font& font, page_layout layout, std::string* source_name);
    std::string LatinWords(const resolved_font& font);

    std::string m_corpus;
    bool m_held_out;
    double m_monospaced_tables;
    double m_spread_ink;
    int m_resolution;
    std::mt19937 m_rng;
    // The training pages' variations beyond the held-out pages' look draw from a generator of
    // their own, so that the held-out pages stay the same pages from one round to the next.
    std::mt19937 m_variation;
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

std::string renderer::NumberCell(int kind)
{
    char cell[64];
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
    return cell;
}

std::string renderer::Snippet(size_t shortest, size_t longest, const resolved_font& font)
{
    const bool words = m_corpus == "latin" || m_corpus == "greek" || m_corpus == "cyrillic" || m_corpus == "korean" ||
                       m_corpus == "devanagari";
    for (int attempt = 0; attempt < 10; ++attempt) {
        const text_source& source = m_sources[static_cast<size_t>(Integer(0, static_cast<int>(m_sources.size()) - 1))];
        const std::string& paragraph =
            source.paragraphs[static_cast<size_t>(Integer(0, static_cast<int>(source.paragraphs.size()) - 1))];
        size_t at = static_cast<size_t>(Integer(0, static_cast<int>(paragraph.size()) / 2));
        while (at < paragraph.size() && (static_cast<unsigned char>(paragraph[at]) & 0xC0) == 0x80)
            ++at;
        if (words) {
            const size_t space = paragraph.rfind(' ', at);
            at = space == std::string::npos ? 0 : space + 1;
        }
        const size_t wanted = static_cast<size_t>(Integer(static_cast<int>(shortest), static_cast<int>(longest)));
        size_t end = at;
        for (size_t n = 0; end < paragraph.size() && (n < wanted || (words && paragraph[end] != ' ')); ++n)
            end += static_cast<size_t>(g_utf8_skip[static_cast<unsigned char>(paragraph[end])]);
        std::string piece = paragraph.substr(at, std::min(end, paragraph.size()) - at);
        while (!piece.empty() && (piece.back() == ' ' || piece.back() == '.' || piece.back() == ','))
            piece.pop_back();
        if (utf8_length(piece) >= shortest && font.Covers(piece))
            return piece;
    }
    return NumberCell(0);
}

page_text renderer::Document(size_t characters, const resolved_font& font, page_layout layout, std::string* source_name)
{
    page_text page;
    const bool circled = font.Covers("\u2460\u2461\u2462\u2463\u2464");
    const bool alphabetic = m_corpus == "latin" || m_corpus == "greek" || m_corpus == "cyrillic";
    const bool ideographic = m_corpus == "chinese" || m_corpus == "japanese";
    const int cells = Integer(2, 6);
    int item = Integer(1, 20);
    int tries = 0;
    while (utf8_length(page.text) < characters && ++tries < 400) {
        if (layout == page_layout::table) {
            for (int c = 0; c < cells; ++c) {
                page.text += Chance(c == 0 ? 0.1 : 0.25) ? NumberCell(Integer(0, 5))
                                                         : Snippet(ideographic ? 2 : 3, ideographic ? 8 : 18, font);
                page.text += c + 1 < cells ? "\t" : "\n";
            }
            continue;
        }
        std::string paragraph = Prose(static_cast<size_t>(Integer(30, 400)), font, source_name);
        if (layout == page_layout::document && Chance(0.35)) {
            const size_t start = page.text.size();
            if (Chance(0.3))
                page.text +=
                    std::to_string(Integer(1, 12)) + (Chance(0.5) ? "." + std::to_string(Integer(1, 9)) : "") + " ";
            page.text += Snippet(ideographic ? 4 : 8, ideographic ? 14 : 40, font);
            page.emphasis.emplace_back(start, page.text.size());
            page.text += "\n";
        }
        if (layout == page_layout::items) {
            const int mark = Integer(0, 2);
            page.text += (mark == 0   ? std::to_string(item) + ". "
                          : mark == 1 ? "(" + std::to_string(item) + ") "
                                      : std::to_string(item) + ") ");
            ++item;
        }
        page.text += paragraph + "\n";
        if (layout == page_layout::items && Chance(0.5)) {
            // The answers of an exam question, on one line or two.
            const int choices = Integer(4, 5);
            for (int c = 0; c < choices; ++c) {
                if (circled)
                    page.text +=
                        std::string("\u2460\u2461\u2462\u2463\u2464").substr(static_cast<size_t>(c) * 3, 3) + " ";
                else
                    page.text += alphabetic ? std::string(1, static_cast<char>('a' + c)) + ") "
                                            : "(" + std::to_string(c + 1) + ") ";
                page.text +=
                    Chance(0.3) ? NumberCell(Integer(0, 4)) : Snippet(ideographic ? 2 : 3, ideographic ? 8 : 16, font);
                page.text += c + 1 < choices ? (Chance(0.2) ? "\n" : "    ") : "\n";
            }
        }
    }
    // Cut to about the length asked for, at a character boundary.
    size_t kept = 0;
    size_t cut = 0;
    while (cut < page.text.size() && kept < characters) {
        cut += static_cast<size_t>(g_utf8_skip[static_cast<unsigned char>(page.text[cut])]);
        ++kept;
    }
    page.text.resize(std::min(cut, page.text.size()));
    return page;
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
            text += NumberCell((style + c) % 6);
            text += c + 1 < columns ? (Chance(0.7) ? "\t" : "   ") : "\n";
        }
    }
    return text;
}

bool renderer::Render(grey_page* page, feature_row* row)
{
    size_t family_index = static_cast<size_t>(Integer(0, static_cast<int>(m_families.size()) - 1));
    const int dpi = m_resolution == 150 ? Integer(100, 200) : Integer(201, 600);
    // Often a page is set finer and brought down to its resolution, as a scan made at a higher
    // resolution and reduced; `set_dpi` is what the text is set at.
    const int fine = (m_resolution == 150 && Chance(0.5)) || (dpi <= 300 && Chance(0.3)) ? 2 : 1;
    const int set_dpi = dpi * fine;
    // Character counts spread evenly over the logarithm from 20 to 2,000.
    const auto characters = static_cast<size_t>(std::exp(Uniform(std::log(20.0), std::log(2000.0))));

    std::string source_name = "generated";
    page_layout layout_kind = page_layout::table;
    if (m_corpus != "numeral") {
        const double pick = Uniform(0, 1);
        layout_kind = pick < 0.5    ? page_layout::prose
                      : pick < 0.65 ? page_layout::document
                      : pick < 0.8  ? page_layout::items
                                    : page_layout::table;
    }
    // Tables and lists of figures are often typed or printed in a monospaced face (a typewriter,
    // a line printer, a form filled in by a program); those faces' digits and capitals differ
    // from the proportional ones. Training pages only.
    const auto vary = [this](double p) {
        return !m_held_out && std::uniform_real_distribution<double>(0, 1)(m_variation) < p;
    };
    if (layout_kind == page_layout::table && vary(m_monospaced_tables)) {
        std::vector<size_t> monospaced;
        for (size_t f = 0; f < m_families.size(); ++f)
            if (m_families[f].find("Mono") != std::string::npos)
                monospaced.push_back(f);
        if (!monospaced.empty())
            family_index = monospaced[std::uniform_int_distribution<size_t>(0, monospaced.size() - 1)(m_variation)];
    }
    // Print whose ink has spread so far that the parts of a character run together, as in a
    // heavily inked exam paper or a worn ribbon.
    const bool spread_ink = vary(m_spread_ink);
    const resolved_font& font = *m_fonts[family_index];
    page_text content;
    if (m_corpus == "numeral")
        content.text = NumeralTable(characters);
    else if (layout_kind == page_layout::prose)
        content.text = Prose(characters, font, &source_name);
    else
        content = Document(characters, font, layout_kind, &source_name);
    std::string& text = content.text;
    if (utf8_length(text) < 10)
        return false;
    const bool alphabetic = m_corpus == "latin" || m_corpus == "greek" || m_corpus == "cyrillic";
    if (alphabetic && Chance(0.1)) {
        gchar* upper = g_utf8_strup(text.c_str(), -1);
        text = upper;
        g_free(upper);
    }

    const double points = Uniform(7, 16);
    const bool bold = Chance(0.3);
    const bool italic = alphabetic && Chance(0.15);
    const bool vertical =
        (m_corpus == "chinese" || m_corpus == "japanese") && layout_kind != page_layout::table && Chance(0.3);
    const int columns = Chance(0.7) || layout_kind == page_layout::table ? 1 : (Chance(0.6) ? 2 : 3);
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
    pango_cairo_context_set_resolution(context, set_dpi);
    std::vector<PangoLayout*> layouts;
    const size_t per_column = (text.size() + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns);
    size_t at = 0;
    int unknown = 0;
    const int line_px = static_cast<int>(column_inches * set_dpi);
    const int em_px = static_cast<int>(points / 72.0 * set_dpi);
    const int cells =
        static_cast<int>(std::count(
            text.begin(),
            text.begin() + static_cast<long>(text.find('\n') == std::string::npos ? text.size() : text.find('\n')),
            '\t')) +
        1;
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
        pango_layout_set_spacing(layout, static_cast<int>(Uniform(0, 0.4) * em_px * PANGO_SCALE));
        if (Chance(0.3))
            pango_layout_set_justify(layout, TRUE);
        const std::string part = text.substr(at, end - at);
        pango_layout_set_text(layout, part.c_str(), static_cast<int>(part.size()));
        if (!content.emphasis.empty()) {
            PangoAttrList* attributes = pango_attr_list_new();
            const int heading_size = static_cast<int>(points * Uniform(1.15, 1.7) * PANGO_SCALE);
            for (const auto& [first, last] : content.emphasis) {
                if (last <= at || first >= end)
                    continue;
                const auto start_index = static_cast<guint>(std::max(first, at) - at);
                const auto end_index = static_cast<guint>(std::min(last, end) - at);
                for (PangoAttribute* attribute :
                     {pango_attr_size_new(heading_size), pango_attr_weight_new(PANGO_WEIGHT_BOLD)}) {
                    attribute->start_index = start_index;
                    attribute->end_index = end_index;
                    pango_attr_list_insert(attributes, attribute);
                }
            }
            pango_layout_set_attributes(layout, attributes);
            pango_attr_list_unref(attributes);
        }
        if (layout_kind == page_layout::table || m_corpus == "numeral") {
            PangoTabArray* tabs = pango_tab_array_new(cells, TRUE);
            for (int t = 0; t < cells; ++t)
                pango_tab_array_set_tab(tabs, t, PANGO_TAB_LEFT, (t + 1) * line_px / (cells + 1));
            pango_layout_set_tabs(layout, tabs);
            pango_tab_array_free(tabs);
        }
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
    const int gutter =
        vertical ? static_cast<int>(Uniform(0.2, 0.8) * em_px) : static_cast<int>(Uniform(0.2, 0.5) * set_dpi);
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
    const int margin = static_cast<int>(Uniform(0.1, 0.6) * set_dpi);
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
        const double rule_width = Uniform(0.5, 2.5) * set_dpi / 150.0;
        const bool ruled_rows = layout_kind == page_layout::table && Chance(0.6);
        const bool ruled_cells = ruled_rows && Chance(0.6);
        const bool framed = layout_kind == page_layout::items && Chance(0.4);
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
            cairo_set_line_width(cr, rule_width);
            if (ruled_rows) {
                // A table's rules lie between its rows and, for a grid, between its cells.
                PangoLayoutIter* line = pango_layout_get_iter(layouts[i]);
                do {
                    PangoRectangle logical;
                    pango_layout_iter_get_line_extents(line, nullptr, &logical);
                    const double y = static_cast<double>(logical.y) / PANGO_SCALE;
                    cairo_move_to(cr, 0, y);
                    cairo_line_to(cr, sizes[i].first, y);
                } while (pango_layout_iter_next_line(line));
                pango_layout_iter_free(line);
                cairo_move_to(cr, 0, sizes[i].second);
                cairo_line_to(cr, sizes[i].first, sizes[i].second);
                if (ruled_cells)
                    for (int t = 0; t <= cells; ++t) {
                        const double vx = std::max(0, t * line_px / (cells + 1) - em_px / 4);
                        cairo_move_to(cr, vx, 0);
                        cairo_line_to(cr, vx, sizes[i].second);
                    }
                cairo_stroke(cr);
            }
            if (framed) {
                const double pad = em_px * Uniform(0.2, 0.8);
                cairo_rectangle(cr, -pad, -pad, sizes[i].first + 2 * pad, sizes[i].second + 2 * pad);
                cairo_stroke(cr);
            }
            cairo_restore(cr);
            x += sizes[i].first + gutter;
        }
        // Rules across the text, as of a form or a page's furniture.
        if ((m_corpus == "numeral" && !ruled_rows && Chance(0.3)) || Chance(0.05)) {
            cairo_set_line_width(cr, rule_width);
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
            cairo_arc(cr, Uniform(0, page_w), Uniform(0, page_h), Uniform(0.3, 3.0) * set_dpi / 150.0, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        // A halftone patch, as of a picture.
        if (Chance(0.15)) {
            const double pitch = Uniform(0.012, 0.06) * set_dpi;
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

        // The coverage, brought down to the page's resolution when it was set finer, then scanned.
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* coverage = cairo_image_surface_get_data(surface);
        coverage_plane plane{static_cast<uint32_t>(page_w), static_cast<uint32_t>(page_h), {}};
        plane.values.resize(static_cast<size_t>(page_w) * page_h);
        for (int yy = 0; yy < page_h; ++yy)
            for (int xx = 0; xx < page_w; ++xx)
                plane.values[static_cast<size_t>(yy) * page_w + xx] = coverage[yy * stride + xx] / 255.0f;
        *page = scanned_look(area_downsample(plane, static_cast<uint32_t>(fine)), dpi, m_rng, spread_ink);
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
