// The text of a rendered page: prose of the corpus, or that prose as a document with headings, as
// numbered items with an exam question's answers or as a table of words and numbers, or a
// generated table of numerals. Every choice comes from the renderer's generator, which the text
// and the layout of a page share.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "sample_corpus.h"
#include "sample_random.h"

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

class page_writer
{
public:
    // Loads the prose of the corpus (the Latin prose for numerals) and the Latin prose for words
    // among other scripts, on the side (held out or not) asked for.
    page_writer(std::string corpus, const std::filesystem::path& corpus_root, bool held_out, sample_random& random);

    bool HasText() const { return m_corpus == "numeral" || !m_sources.empty(); }

    std::string Prose(size_t characters, const resolved_font& font, std::string* source_name);
    std::string NumeralTable(size_t characters);
    // Prose as a document with headings, as numbered items with an exam's answers, or as a table.
    page_text Document(size_t characters, const resolved_font& font, page_layout layout, std::string* source_name);

private:
    std::string NumberCell(int kind);
    // A few words (alphabetic scripts) or characters of the page's prose.
    std::string Snippet(size_t shortest, size_t longest, const resolved_font& font);
    std::string LatinWords(const resolved_font& font);

    std::string m_corpus;
    sample_random& m_random;
    std::vector<text_source> m_sources;
    std::vector<text_source> m_latin;
};
