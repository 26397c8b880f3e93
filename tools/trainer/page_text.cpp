/*
 * Strings together random stretches of the loaded sources and made-up numbers into the text of one
 * page. Document calls Prose for paragraphs and Snippet for headings, cells and answers, while
 * NumeralTable builds its rows from NumberCell. Text that needs certain glyphs is tested against
 * the font first, with a bounded number of tries and digits to fall back on. Lengths asked for
 * count characters but positions are bytes, so cuts have to land on UTF-8 boundaries. All draws
 * come from one shared generator, so adding, dropping or reordering a draw changes what follows
 * for the same seed.
 */
#include "page_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Keeps a reference to the generator, which must outlive the writer. Except for numerals, callers
// check HasText before asking for text, since Prose and Snippet index m_sources without testing
// for an empty list.
page_writer::page_writer(std::string corpus, const std::filesystem::path& corpus_root, bool held_out,
                         sample_random& random)
    : m_corpus(std::move(corpus)), m_random(random)
{
    // Reads m_corpus because the parameter has already been moved from.
    const std::string text_corpus = m_corpus == "numeral" ? "latin" : m_corpus;
    m_sources = load_sources(corpus_root / text_corpus, held_out, 400, m_random.engine);
    m_latin = load_sources(corpus_root / "latin", held_out, 60, m_random.engine);
}

// Takes one to three neighbouring words from the first half of a random Latin paragraph, sometimes
// with a number after them, and tries again when the font lacks a glyph.
std::string page_writer::LatinWords(const resolved_font& font)
{
    if (m_latin.empty())
        return "2024";
    for (int attempt = 0; attempt < 10; ++attempt) {
        const text_source& source =
            m_latin[static_cast<size_t>(m_random.Integer(0, static_cast<int>(m_latin.size()) - 1))];
        const std::string& paragraph =
            source.paragraphs[static_cast<size_t>(m_random.Integer(0, static_cast<int>(source.paragraphs.size()) - 1))];
        // The random offset may fall inside a multi-byte character, but a space byte never occurs
        // there, so the match is a true boundary.
        size_t start =
            paragraph.find(' ', static_cast<size_t>(m_random.Integer(0, static_cast<int>(paragraph.size()) / 2)));
        if (start == std::string::npos)
            start = 0;
        std::string words;
        const int count = m_random.Integer(1, 3);
        size_t at = start;
        // Each piece starts with the space before its word. In "the old house stood" with start 3
        // and count 2, the pieces are " old" and " house".
        for (int w = 0; w < count && at < paragraph.size(); ++w) {
            size_t end = paragraph.find(' ', at + 1);
            if (end == std::string::npos)
                end = paragraph.size();
            words += paragraph.substr(at, end - at);
            at = end;
        }
        if (m_random.Chance(0.4))
            words += " " + std::to_string(m_random.Integer(1, 9999));
        if (font.Covers(words))
            return " " + words + " ";
    }
    return " " + std::to_string(m_random.Integer(1, 9999)) + " ";
}

// Joins consecutive paragraphs of one source from a random start, wrapping at the end, and passes
// over those the font can't set.
std::string page_writer::Prose(size_t characters, const resolved_font& font, std::string* source_name)
{
    const text_source& source =
        m_sources[static_cast<size_t>(m_random.Integer(0, static_cast<int>(m_sources.size()) - 1))];
    *source_name = source.name;
    std::string text;
    size_t index = static_cast<size_t>(m_random.Integer(0, static_cast<int>(source.paragraphs.size()) - 1));
    // The chance is drawn only for the other corpora, because the tests before it short-circuit.
    const bool mixed = m_corpus != "latin" && m_corpus != "greek" && m_corpus != "cyrillic" && m_random.Chance(0.35);
    // Skipped paragraphs count as tries too, so a font that covers none of them ends the loop with
    // empty text. Three paragraphs allow 14 tries.
    for (size_t tries = 0; utf8_length(text) < characters && tries < source.paragraphs.size() * 2 + 8; ++tries) {
        const std::string& paragraph = source.paragraphs[index];
        index = (index + 1) % source.paragraphs.size();
        if (!font.Covers(paragraph))
            continue;
        if (!text.empty())
            text += m_random.Chance(0.5) ? "\n" : " ";
        text += paragraph;
        if (mixed && m_random.Chance(0.5))
            text += LatinWords(font);
    }
    // Cut to about the length asked for, at a character boundary.
    size_t kept = 0;
    size_t cut = 0;
    while (cut < text.size() && kept < characters) {
        // g_utf8_skip gives a character's byte length from its first byte. The cast keeps bytes
        // above 127 from becoming a negative index.
        cut += static_cast<size_t>(g_utf8_skip[static_cast<unsigned char>(text[cut])]);
        ++kept;
    }
    text.resize(std::min(cut, text.size()));
    return text;
}

std::string page_writer::NumberCell(int kind)
{
    char cell[64];
    // A uniform exponent makes small and large numbers about equally common: 3.5 gives 3162, or
    // "31.62" in kind 1. It is drawn even for the kinds that ignore it.
    const double value = std::pow(10.0, m_random.Uniform(0, 6));
    switch (kind) {
    case 0:
        std::snprintf(cell, sizeof cell, "%d", static_cast<int>(value));
        break;
    case 1:
        std::snprintf(cell, sizeof cell, "%.2f", value / 100);
        break;
    case 2:
        std::snprintf(cell, sizeof cell, "%d,%03d", static_cast<int>(value / 1000), m_random.Integer(0, 999));
        break;
    case 3:
        // Days stop at 28 so that the date exists in every month.
        std::snprintf(cell, sizeof cell, "%02d.%02d.%04d", m_random.Integer(1, 28), m_random.Integer(1, 12),
                      m_random.Integer(1950, 2030));
        break;
    case 4:
        std::snprintf(cell, sizeof cell, "%+.1f%%", m_random.Uniform(-99, 99));
        break;
    default:
        std::snprintf(cell, sizeof cell, "%d-%04d", m_random.Integer(10, 999), m_random.Integer(0, 9999));
        break;
    }
    return cell;
}

// Returns a piece of at least `shortest` characters; where words are kept whole it may run past
// `longest`. After ten failures it returns a plain number, which is held to neither the length nor
// the font.
std::string page_writer::Snippet(size_t shortest, size_t longest, const resolved_font& font)
{
    const bool words = m_corpus == "latin" || m_corpus == "greek" || m_corpus == "cyrillic" || m_corpus == "korean" ||
                       m_corpus == "devanagari";
    for (int attempt = 0; attempt < 10; ++attempt) {
        const text_source& source =
            m_sources[static_cast<size_t>(m_random.Integer(0, static_cast<int>(m_sources.size()) - 1))];
        const std::string& paragraph =
            source.paragraphs[static_cast<size_t>(m_random.Integer(0, static_cast<int>(source.paragraphs.size()) - 1))];
        size_t at = static_cast<size_t>(m_random.Integer(0, static_cast<int>(paragraph.size()) / 2));
        // Steps over continuation bytes (10xxxxxx) to the start of a character.
        while (at < paragraph.size() && (static_cast<unsigned char>(paragraph[at]) & 0xC0) == 0x80)
            ++at;
        if (words) {
            // Backs up to the start of the word the offset fell in.
            const size_t space = paragraph.rfind(' ', at);
            at = space == std::string::npos ? 0 : space + 1;
        }
        const size_t wanted =
            static_cast<size_t>(m_random.Integer(static_cast<int>(shortest), static_cast<int>(longest)));
        size_t end = at;
        // Counts the wanted characters, then runs on to the end of the word: from "old" in "the
        // old house stood", five characters reach "old h" and the piece becomes "old house".
        for (size_t n = 0; end < paragraph.size() && (n < wanted || (words && paragraph[end] != ' ')); ++n)
            end += static_cast<size_t>(g_utf8_skip[static_cast<unsigned char>(paragraph[end])]);
        std::string piece = paragraph.substr(at, std::min(end, paragraph.size()) - at);
        while (!piece.empty() && (piece.back() == ' ' || piece.back() == '.' || piece.back() == ','))
            piece.pop_back();
        // Measured after the trimming, which may have made the piece too short.
        if (utf8_length(piece) >= shortest && font.Covers(piece))
            return piece;
    }
    return NumberCell(0);
}

// Adds rows or paragraphs until the length is reached or 399 passes are done, then cuts the end.
// Table pages never call Prose and leave *source_name untouched; otherwise it names the source of
// the last paragraph.
page_text page_writer::Document(size_t characters, const resolved_font& font, page_layout layout,
                                std::string* source_name)
{
    page_text page;
    const bool circled = font.Covers("\u2460\u2461\u2462\u2463\u2464");
    const bool alphabetic = m_corpus == "latin" || m_corpus == "greek" || m_corpus == "cyrillic";
    const bool ideographic = m_corpus == "chinese" || m_corpus == "japanese";
    const int cells = m_random.Integer(2, 6);
    int item = m_random.Integer(1, 20);
    int tries = 0;
    while (utf8_length(page.text) < characters && ++tries < 400) {
        if (layout == page_layout::table) {
            for (int c = 0; c < cells; ++c) {
                // The first column holds words more often than the others, like row labels.
                page.text += m_random.Chance(c == 0 ? 0.1 : 0.25)
                                 ? NumberCell(m_random.Integer(0, 5))
                                 : Snippet(ideographic ? 2 : 3, ideographic ? 8 : 18, font);
                page.text += c + 1 < cells ? "\t" : "\n";
            }
            continue;
        }
        std::string paragraph = Prose(static_cast<size_t>(m_random.Integer(30, 400)), font, source_name);
        if (layout == page_layout::document && m_random.Chance(0.35)) {
            const size_t start = page.text.size();
            if (m_random.Chance(0.3))
                page.text += std::to_string(m_random.Integer(1, 12)) +
                             (m_random.Chance(0.5) ? "." + std::to_string(m_random.Integer(1, 9)) : "") + " ";
            page.text += Snippet(ideographic ? 4 : 8, ideographic ? 14 : 40, font);
            // The range takes in the heading's number but not its newline. Later steps only append
            // or cut at the end, so the offsets don't shift.
            page.emphasis.emplace_back(start, page.text.size());
            page.text += "\n";
        }
        if (layout == page_layout::items) {
            const int mark = m_random.Integer(0, 2);
            page.text += (mark == 0   ? std::to_string(item) + ". "
                          : mark == 1 ? "(" + std::to_string(item) + ") "
                                      : std::to_string(item) + ") ");
            ++item;
        }
        page.text += paragraph + "\n";
        if (layout == page_layout::items && m_random.Chance(0.5)) {
            // The answers of an exam question, on one line or two.
            const int choices = m_random.Integer(4, 5);
            for (int c = 0; c < choices; ++c) {
                // Each circled digit takes three bytes in UTF-8, so answer c starts at byte c * 3.
                if (circled)
                    page.text +=
                        std::string("\u2460\u2461\u2462\u2463\u2464").substr(static_cast<size_t>(c) * 3, 3) + " ";
                else
                    page.text += alphabetic ? std::string(1, static_cast<char>('a' + c)) + ") "
                                            : "(" + std::to_string(c + 1) + ") ";
                page.text += m_random.Chance(0.3) ? NumberCell(m_random.Integer(0, 4))
                                                  : Snippet(ideographic ? 2 : 3, ideographic ? 8 : 16, font);
                // Each gap draws its own line break; the last answer always ends the line.
                page.text += c + 1 < choices ? (m_random.Chance(0.2) ? "\n" : "    ") : "\n";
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

// Finishes its last row instead of cutting it, so the text may be longer than asked for.
std::string page_writer::NumeralTable(size_t characters)
{
    std::string text;
    const int columns = m_random.Integer(2, 8);
    // Fixed for the whole table, so a column keeps its format from row to row: style 4 with four
    // columns gives kinds 4, 5, 0 and 1.
    const int style = m_random.Integer(0, 5);
    const bool with_labels = m_random.Chance(0.3);
    while (utf8_length(text) < characters) {
        if (with_labels && !m_latin.empty() && m_random.Chance(0.5)) {
            const text_source& source =
                m_latin[static_cast<size_t>(m_random.Integer(0, static_cast<int>(m_latin.size()) - 1))];
            const std::string& p = source.paragraphs[0];
            // The label's length is in bytes, so the loop below widens it to a whole character.
            size_t cut = std::min<size_t>(p.size(), static_cast<size_t>(m_random.Integer(3, 14)));
            while (cut < p.size() && (static_cast<unsigned char>(p[cut]) & 0xC0) == 0x80)
                ++cut;
            text += p.substr(0, cut);
            text += "\t";
        }
        for (int c = 0; c < columns; ++c) {
            text += NumberCell((style + c) % 6);
            text += c + 1 < columns ? (m_random.Chance(0.7) ? "\t" : "   ") : "\n";
        }
    }
    return text;
}
