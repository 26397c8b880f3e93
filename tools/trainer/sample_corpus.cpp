/*
 * Supplies the fonts and prose that rendered pages are set from, and checks how Pango resolves a
 * font. Both have a held-out side that no random draw decides: a family carries a flag in the
 * table, a text file goes by a hash of its name. load_sources picks one side of a folder, then
 * sorts, shuffles, cuts to the limit and reads, and that order makes a seed repeatable. A
 * resolved_font loads its font once, in the constructor; Usable has to hold before Covers is
 * called, as Covers uses the font pointer unchecked.
 */
#include "sample_corpus.h"

#include <algorithm>
#include <fstream>

#include "scriptorientation/orient_engine.h"

namespace fs = std::filesystem;

// Families by corpus. Greek and Cyrillic are set in the Latin families that carry them.
const std::map<std::string, std::vector<font_family>>& families()
{
    // Built on the first call and kept for the whole run, so references into it stay valid. A
    // family listed under several corpora has the same flag in each; otherwise training would see
    // a held-out face through another corpus. The numeral corpus has no entry.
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
    // Latin, Greek and Cyrillic end here, and so does a misspelt corpus name, without an error.
    return script_roman;
}

namespace {

// A text source is held out when its name hashes into the last fifth.
bool held_out_source(const std::string& name)
{
    // The hash is spelled out because std::hash may differ between libraries, which would move
    // files across the split.
    uint32_t hash = 2166136261u;
    // Reading bytes as unsigned keeps non-ASCII names from hashing differently where char is
    // signed.
    for (unsigned char c : name)
        hash = (hash ^ c) * 16777619u;
    // Depends on the name alone: adding files leaves the others on their side, renaming one may
    // move it.
    return hash % 5 == 0;
}

} // namespace

// A missing folder gives an empty list, not an error.
std::vector<text_source> load_sources(const fs::path& folder, bool held_out, size_t limit, std::mt19937& rng)
{
    std::vector<fs::path> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (held_out_source(entry.path().stem().string()) == held_out)
                files.push_back(entry.path());
    // Directory order is unspecified, so without the sort the same seed could shuffle into a
    // different order.
    std::sort(files.begin(), files.end());
    std::shuffle(files.begin(), files.end(), rng);
    // Cut before reading: files without text are dropped later and not replaced, so fewer than
    // `limit` may come back.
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
        // A file that cannot be opened yields no lines and is dropped here too.
        if (!source.paragraphs.empty())
            sources.push_back(std::move(source));
    }
    return sources;
}

size_t utf8_length(const std::string& text)
{
    // Counts code points by skipping continuation bytes (10xxxxxx): "é" is C3 A9, where C3 counts
    // and A9 does not, giving 1.
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

resolved_font::resolved_font(PangoFontMap* map, PangoContext* context, const std::string& family)
{
    PangoFontDescription* description = pango_font_description_from_string(family.c_str());
    pango_font_description_set_size(description, 12 * PANGO_SCALE);
    m_font = pango_font_map_load_font(map, context, description);
    pango_font_description_free(description);
    if (!m_font)
        return;
    // Pango may substitute another family for one it lacks, so a loaded font proves nothing until
    // its own description is compared.
    PangoFontDescription* got = pango_font_describe(m_font);
    m_matches = g_ascii_strcasecmp(pango_font_description_get_family(got), family.c_str()) == 0;
    pango_font_description_free(got);
}

resolved_font::~resolved_font()
{
    // The object owns the reference from the load, which is why copying is deleted.
    if (m_font)
        g_object_unref(m_font);
}

bool resolved_font::Covers(const std::string& text) const
{
    // The text must be valid UTF-8; an empty one counts as covered.
    const char* p = text.c_str();
    while (*p) {
        const gunichar c = g_utf8_get_char(p);
        // White space needs no glyph, so a font without one for it still passes.
        if (!g_unichar_isspace(c) && !pango_font_has_char(m_font, c))
            return false;
        p = g_utf8_next_char(p);
    }
    return true;
}
