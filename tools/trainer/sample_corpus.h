// What the rendered pages are made of: the font families and the prose of each corpus, each split
// into the part that training sees and the part held out for measuring, and the fonts as Pango
// resolves them. Single-threaded, as the renderer that uses it.
#pragma once

#include <pango/pango.h>

#include <cstddef>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

struct font_family
{
    const char* name;
    bool held_out;
};

// Families by corpus. Greek and Cyrillic are set in the Latin families that carry them.
const std::map<std::string, std::vector<font_family>>& families();

// The script that the detector must find on a page of the corpus (Greek and Cyrillic are Roman).
int detector_script(const std::string& corpus);

struct text_source
{
    std::string name;
    std::vector<std::string> paragraphs;
};

// Up to `limit` text files of a corpus folder, on the side (held out or not) asked for, in an
// order drawn from `rng`; a paragraph is a line.
std::vector<text_source> load_sources(const std::filesystem::path& folder, bool held_out, size_t limit,
                                      std::mt19937& rng);

size_t utf8_length(const std::string& text);

// A font that Pango resolves to the family asked for, and that has every glyph of a text.
class resolved_font
{
public:
    resolved_font(PangoFontMap* map, PangoContext* context, const std::string& family);
    ~resolved_font();
    resolved_font(const resolved_font&) = delete;
    resolved_font& operator=(const resolved_font&) = delete;

    bool Usable() const { return m_font && m_matches; }
    bool Covers(const std::string& text) const;

private:
    PangoFont* m_font = nullptr;
    bool m_matches = false;
};
