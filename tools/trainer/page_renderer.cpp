/*
 * Renders one random synthetic page and the labels that describe it. Render chooses font,
 * resolution, layout and text, sets the text in Pango layouts on a throwaway surface to learn its
 * size, and then draws it slightly skewed on a page of that size with rules, specks and halftone.
 * The coverage is reduced if it was set finer, and scanned_look turns it into the grey page.
 * Nearly all choices come from m_random in sequence, so adding, removing or reordering a draw
 * changes everything after it for a given seed.
 */
#include "page_renderer.h"

#include <algorithm>
#include <cmath>
#include <iostream>

// Members are initialised in the order the class declares them, not in the order of this list, so
// m_corpus and m_random have to be declared before m_writer, which is built from them. m_variation
// has its own seed, so deciding on the optional variations takes no draws from m_random.
renderer::renderer(std::string corpus, const std::filesystem::path& corpus_root, bool held_out, int resolution,
                   uint32_t seed, double monospaced_tables, double spread_ink)
    : m_corpus(std::move(corpus)),
      m_held_out(held_out),
      m_monospaced_tables(monospaced_tables),
      m_spread_ink(spread_ink),
      m_resolution(resolution),
      m_random(seed),
      m_variation(seed ^ 0x5bd1e995u),
      m_writer(m_corpus, corpus_root, held_out, m_random)
{
    // The default font map belongs to Pango and is not released here; the context is ours and is
    // released in the destructor.
    m_map = pango_cairo_font_map_get_default();
    m_context = pango_font_map_create_context(m_map);
    // Tables of figures have no font list of their own and borrow the Latin one. A corpus name
    // missing from the list makes at() throw.
    const std::string text_corpus = m_corpus == "numeral" ? "latin" : m_corpus;
    for (const font_family& family : families().at(text_corpus)) {
        if (family.held_out != held_out)
            continue;
        auto font = std::make_unique<resolved_font>(m_map, m_context, family.name);
        if (font->Usable()) {
            // m_families and m_fonts are filled together, so one index serves both.
            m_families.push_back(family.name);
            m_fonts.push_back(std::move(font));
        } else {
            std::cerr << "font family not installed: " << family.name << "\n";
        }
    }
}

renderer::~renderer()
{
    g_object_unref(m_context);
}

// Returns false when the text is too short, a glyph is missing or the page size is out of bounds;
// page and row are then left as they were, but the random draws are spent, so another call tries a
// different page.
bool renderer::Render(grey_page* page, feature_row* row)
{
    size_t family_index = static_cast<size_t>(m_random.Integer(0, static_cast<int>(m_families.size()) - 1));
    const int dpi = m_resolution == 150 ? m_random.Integer(100, 200) : m_random.Integer(201, 600);
    // Often a page is set finer and brought down to its resolution, as a scan made at a higher
    // resolution and reduced; `set_dpi` is what the text is set at.
    const int fine = (m_resolution == 150 && m_random.Chance(0.5)) || (dpi <= 300 && m_random.Chance(0.3)) ? 2 : 1;
    // A page at 150 dpi with fine 2 is set at 300 and halved at the end. Pages above 300 dpi are
    // not set finer, so this stays at 600 or below. Every length drawn below is scaled by set_dpi,
    // not dpi.
    const int set_dpi = dpi * fine;
    // Character counts spread evenly over the logarithm from 20 to 2,000.
    const auto characters = static_cast<size_t>(std::exp(m_random.Uniform(std::log(20.0), std::log(2000.0))));

    std::string source_name = "generated";
    page_layout layout_kind = page_layout::table;
    if (m_corpus != "numeral") {
        // A single draw shares out the layouts: half prose, 15% document, 15% items and the
        // remaining 20% table.
        const double pick = m_random.Uniform(0, 1);
        layout_kind = pick < 0.5    ? page_layout::prose
                      : pick < 0.65 ? page_layout::document
                      : pick < 0.8  ? page_layout::items
                                    : page_layout::table;
    }
    // Tables and lists of figures are often typed or printed in a monospaced face (a typewriter,
    // a line printer, a form filled in by a program); those faces' digits and capitals differ
    // from the proportional ones. Training pages only.
    const auto vary = [this](double p) {
        // Held-out pages stop at the first test and draw nothing. A probability of 0 never passes,
        // as the draw is not below 0.
        return !m_held_out && std::uniform_real_distribution<double>(0, 1)(m_variation) < p;
    };
    if (layout_kind == page_layout::table && vary(m_monospaced_tables)) {
        std::vector<size_t> monospaced;
        for (size_t f = 0; f < m_families.size(); ++f)
            if (m_families[f].find("Mono") != std::string::npos)
                monospaced.push_back(f);
        // Without a usable monospaced family the page keeps the family drawn first.
        if (!monospaced.empty())
            family_index = monospaced[std::uniform_int_distribution<size_t>(0, monospaced.size() - 1)(m_variation)];
    }
    // Print whose ink has spread so far that the parts of a character run together, as in a
    // heavily inked exam paper or a worn ribbon.
    const bool spread_ink = vary(m_spread_ink);
    // Taken only after family_index is final, because the writer gets this font and the
    // description below is made from the name at the same index.
    const resolved_font& font = *m_fonts[family_index];
    page_text content;
    if (m_corpus == "numeral")
        content.text = m_writer.NumeralTable(characters);
    else if (layout_kind == page_layout::prose)
        content.text = m_writer.Prose(characters, font, &source_name);
    else
        content = m_writer.Document(characters, font, layout_kind, &source_name);
    std::string& text = content.text;
    // Leaves before any Pango or Cairo object exists, so there is nothing to release.
    if (utf8_length(text) < 10)
        return false;
    // The corpora whose letters have case; only these pages may be set in capitals or italics.
    const bool alphabetic = m_corpus == "latin" || m_corpus == "greek" || m_corpus == "cyrillic";
    if (alphabetic && m_random.Chance(0.1)) {
        gchar* upper = g_utf8_strup(text.c_str(), -1);
        // The assignment copies the string, which GLib allocated and which must be released with
        // g_free.
        text = upper;
        g_free(upper);
    }

    const double points = m_random.Uniform(7, 16);
    const bool bold = m_random.Chance(0.3);
    const bool italic = alphabetic && m_random.Chance(0.15);
    const bool vertical =
        (m_corpus == "chinese" || m_corpus == "japanese") && layout_kind != page_layout::table && m_random.Chance(0.3);
    // The condition covers both the draw and the table test, so a table is one column wide. Other
    // pages get one column in 70% of cases, two in 18% and three in 12%.
    const int columns = m_random.Chance(0.7) || layout_kind == page_layout::table ? 1 : (m_random.Chance(0.6) ? 2 : 3);
    // More columns make each narrower: a single one is 2.4 to 7.1 inches wide, one of three about
    // 1.2 to 2.8.
    const double column_inches = m_random.Uniform(1.8, 6.5) / columns + 0.6;
    const double skew = m_random.Uniform(-3, 3) * M_PI / 180.0;

    // Lay the text out, split over the columns, to learn the page's size.
    PangoFontDescription* description = pango_font_description_from_string(m_families[family_index].c_str());
    pango_font_description_set_size(description, static_cast<int>(points * PANGO_SCALE));
    if (bold)
        pango_font_description_set_weight(description, PANGO_WEIGHT_BOLD);
    if (italic)
        pango_font_description_set_style(description, PANGO_STYLE_ITALIC);

    // The page's size is unknown until the text is laid out, so a surface of one pixel provides
    // the context for measuring.
    cairo_surface_t* probe_surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* probe = cairo_create(probe_surface);
    PangoContext* context = pango_cairo_create_context(probe);
    pango_cairo_context_set_resolution(context, set_dpi);
    std::vector<PangoLayout*> layouts;
    // Rounded up, and counted in bytes: 1000 bytes in three columns give 334 each, so the last
    // column takes what is left.
    const size_t per_column = (text.size() + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns);
    size_t at = 0;
    int unknown = 0;
    const int line_px = static_cast<int>(column_inches * set_dpi);
    // Pixels per em: 12 points at 300 dpi are 50.
    const int em_px = static_cast<int>(points / 72.0 * set_dpi);
    // Counts the tabs of the first line plus one, taking that line as the pattern for all rows.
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
        // Bytes of the form 10xxxxxx continue a UTF-8 character. Moving the end past them keeps a
        // character whole in this column instead of giving Pango invalid text in both.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        PangoLayout* layout = pango_layout_new(context);
        pango_layout_set_font_description(layout, description);
        pango_layout_set_width(layout, line_px * PANGO_SCALE);
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_spacing(layout, static_cast<int>(m_random.Uniform(0, 0.4) * em_px * PANGO_SCALE));
        if (m_random.Chance(0.3))
            pango_layout_set_justify(layout, TRUE);
        const std::string part = text.substr(at, end - at);
        pango_layout_set_text(layout, part.c_str(), static_cast<int>(part.size()));
        if (!content.emphasis.empty()) {
            PangoAttrList* attributes = pango_attr_list_new();
            const int heading_size = static_cast<int>(points * m_random.Uniform(1.15, 1.7) * PANGO_SCALE);
            // The ranges are byte offsets into the whole text, while Pango wants offsets into this
            // layout. They are clipped to the column and shifted: 300 to 350 in a column of 334 to
            // 668 becomes 0 to 16.
            for (const auto& [first, last] : content.emphasis) {
                if (last <= at || first >= end)
                    continue;
                const auto start_index = static_cast<guint>(std::max(first, at) - at);
                const auto end_index = static_cast<guint>(std::min(last, end) - at);
                for (PangoAttribute* attribute :
                     {pango_attr_size_new(heading_size), pango_attr_weight_new(PANGO_WEIGHT_BOLD)}) {
                    attribute->start_index = start_index;
                    attribute->end_index = end_index;
                    // The list takes ownership of the attribute, so it is not freed here.
                    pango_attr_list_insert(attributes, attribute);
                }
            }
            pango_layout_set_attributes(layout, attributes);
            pango_attr_list_unref(attributes);
        }
        if (layout_kind == page_layout::table || m_corpus == "numeral") {
            // Tab stops in pixels: four cells across 1000 pixels have them at 200, 400, 600 and
            // 800. The grid lines drawn later repeat this spacing and must change with it.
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
                // Spaces and line breaks are dropped without taking a place in the column.
                if (ch == "\n" || ch == " ")
                    continue;
                if (n++)
                    column += "\n";
                column += ch;
            }
            // Happens only when nothing but spaces and line breaks was left of the text.
            if (column.empty())
                break;
            PangoLayout* layout = pango_layout_new(context);
            pango_layout_set_font_description(layout, description);
            pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
            pango_layout_set_spacing(layout, static_cast<int>(m_random.Uniform(-0.1, 0.2) * em_px * PANGO_SCALE));
            pango_layout_set_text(layout, column.c_str(), static_cast<int>(column.size()));
            unknown += pango_layout_get_unknown_glyphs_count(layout);
            layouts.push_back(layout);
        }
    }
    pango_font_description_free(description);

    int block_w = 0;
    int block_h = 0;
    const int gutter = vertical ? static_cast<int>(m_random.Uniform(0.2, 0.8) * em_px)
                                : static_cast<int>(m_random.Uniform(0.2, 0.5) * set_dpi);
    std::vector<std::pair<int, int>> sizes;
    // Each column adds a gutter, the last one included; the right-to-left placement below counts
    // on that.
    for (PangoLayout* layout : layouts) {
        int w = 0;
        int h = 0;
        pango_layout_get_pixel_size(layout, &w, &h);
        sizes.emplace_back(w, h);
        block_w += w + gutter;
        block_h = std::max(block_h, h);
    }
    // One missing glyph rejects the page, since Pango would draw a placeholder box under the label
    // of the script. A flag is used instead of a return so that the release of the layouts below
    // still runs.
    bool ok = unknown == 0 && block_w > 0 && block_h > 0;
    const int margin = static_cast<int>(m_random.Uniform(0.1, 0.6) * set_dpi);
    // Skewing widens the block by about its height times the sine: at 3 degrees a block 2000
    // pixels high needs 104 more. The height grows likewise with the width.
    const int page_w = block_w + 2 * margin + static_cast<int>(std::fabs(std::sin(skew)) * block_h);
    const int page_h = block_h + 2 * margin + static_cast<int>(std::fabs(std::sin(skew)) * block_w);
    ok = ok && page_w > 16 && page_h > 16 && page_w <= 9000 && page_h <= 9000;

    if (ok) {
        // An A8 surface holds only coverage and starts at zero, which is blank paper; whatever is
        // drawn adds ink.
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, page_w, page_h);
        cairo_t* cr = cairo_create(surface);
        // The context was made for the probe and has to take over the settings of the real
        // surface.
        pango_cairo_update_context(cr, context);
        // Cairo applies the last transformation first: the block is centred on the origin, rotated
        // there and moved to the middle of the page, so the skew turns about the page's centre.
        cairo_translate(cr, page_w / 2.0, page_h / 2.0);
        cairo_rotate(cr, skew);
        cairo_translate(cr, -block_w / 2.0, -block_h / 2.0);
        const double rule_width = m_random.Uniform(0.5, 2.5) * set_dpi / 150.0;
        const bool ruled_rows = layout_kind == page_layout::table && m_random.Chance(0.6);
        const bool ruled_cells = ruled_rows && m_random.Chance(0.6);
        const bool framed = layout_kind == page_layout::items && m_random.Chance(0.4);
        int x = 0;
        for (size_t i = 0; i < layouts.size(); ++i) {
            cairo_save(cr);
            if (vertical) {
                // Places columns from the right. Two columns of 40 with gutters of 10 make a block
                // of 100: the first starts at 50, the second at 0.
                cairo_translate(cr, block_w - x - gutter - sizes[i].first, 0);
            } else {
                cairo_translate(cr, x, 0);
            }
            // The layout was measured under the probe's settings and must be brought in line with
            // the current transformation before it is shown.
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
                    // Each rule lies on the top edge of a line; the one after the loop closes the
                    // bottom.
                    cairo_move_to(cr, 0, y);
                    cairo_line_to(cr, sizes[i].first, y);
                } while (pango_layout_iter_next_line(line));
                pango_layout_iter_free(line);
                cairo_move_to(cr, 0, sizes[i].second);
                cairo_line_to(cr, sizes[i].first, sizes[i].second);
                if (ruled_cells)
                    for (int t = 0; t <= cells; ++t) {
                        // A quarter em to the left of the tab stop, so that the rule does not
                        // touch the cell's text, and not below 0. With four cells, 1000 pixels and
                        // an em of 50 the rules are at 0, 188, 388, 588 and 788.
                        const double vx = std::max(0, t * line_px / (cells + 1) - em_px / 4);
                        cairo_move_to(cr, vx, 0);
                        cairo_line_to(cr, vx, sizes[i].second);
                    }
                cairo_stroke(cr);
            }
            if (framed) {
                const double pad = em_px * m_random.Uniform(0.2, 0.8);
                cairo_rectangle(cr, -pad, -pad, sizes[i].first + 2 * pad, sizes[i].second + 2 * pad);
                cairo_stroke(cr);
            }
            cairo_restore(cr);
            x += sizes[i].first + gutter;
        }
        // Rules across the text, as of a form or a page's furniture.
        if ((m_corpus == "numeral" && !ruled_rows && m_random.Chance(0.3)) || m_random.Chance(0.05)) {
            cairo_set_line_width(cr, rule_width);
            const int rules = m_random.Integer(2, 12);
            for (int r = 0; r < rules; ++r) {
                const double y = m_random.Uniform(0, block_h);
                cairo_move_to(cr, 0, y);
                cairo_line_to(cr, block_w, y);
            }
            if (m_random.Chance(0.5))
                for (int r = 0; r < m_random.Integer(1, 6); ++r) {
                    const double vx = m_random.Uniform(0, block_w);
                    cairo_move_to(cr, vx, 0);
                    cairo_line_to(cr, vx, block_h);
                }
            cairo_stroke(cr);
        }
        // Drops the skew, so specks and halftone are placed in page pixels and can also fall in
        // the margins.
        cairo_identity_matrix(cr);
        // Specks.
        const int specks = m_random.Chance(0.5) ? m_random.Integer(0, 60) : 0;
        for (int s = 0; s < specks; ++s) {
            cairo_arc(cr, m_random.Uniform(0, page_w), m_random.Uniform(0, page_h),
                      m_random.Uniform(0.3, 3.0) * set_dpi / 150.0, 0, 2 * M_PI);
            cairo_fill(cr);
        }
        // A halftone patch, as of a picture.
        if (m_random.Chance(0.15)) {
            const double pitch = m_random.Uniform(0.012, 0.06) * set_dpi;
            const double px = m_random.Uniform(0, page_w * 0.7);
            const double py = m_random.Uniform(0, page_h * 0.7);
            // The patch starts within the first 70% of the page and spans at most 30%, so its dot
            // centres stay on the page.
            const double pw = m_random.Uniform(0.1, 0.3) * page_w;
            const double ph = m_random.Uniform(0.1, 0.3) * page_h;
            const double level = m_random.Uniform(0.1, 0.45);
            for (double yy = py; yy < py + ph; yy += pitch)
                for (double xx = px; xx < px + pw; xx += pitch) {
                    // The radius runs from 0.06 to 0.63 of the pitch, so the dots of a dark patch
                    // can run into one another.
                    cairo_arc(cr, xx, yy, pitch * level * m_random.Uniform(0.6, 1.4), 0, 2 * M_PI);
                    cairo_fill(cr);
                }
        }
        // Cairo requires a flush before the pixels are read directly.
        cairo_surface_flush(surface);

        // The coverage, brought down to the page's resolution when it was set finer, then scanned.
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* coverage = cairo_image_surface_get_data(surface);
        coverage_plane plane{static_cast<uint32_t>(page_w), static_cast<uint32_t>(page_h), {}};
        plane.values.resize(static_cast<size_t>(page_w) * page_h);
        for (int yy = 0; yy < page_h; ++yy)
            for (int xx = 0; xx < page_w; ++xx)
                plane.values[static_cast<size_t>(yy) * page_w + xx] = coverage[yy * stride + xx] / 255.0f;
        *page = scanned_look(area_downsample(plane, static_cast<uint32_t>(fine)), dpi, m_random.engine, spread_ink);
        // The coverage pointer refers to the surface's own memory, so the surface may go only
        // after the plane has been filled.
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    // Reached by accepted and rejected pages alike, which is why the test of ok comes after it.
    for (PangoLayout* layout : layouts)
        g_object_unref(layout);
    g_object_unref(context);
    cairo_destroy(probe);
    cairo_surface_destroy(probe_surface);
    if (!ok)
        return false;

    // The labels are written only for a page that was drawn. The turn and the features are not
    // touched here.
    row->script = detector_script(m_corpus);
    row->source_script = m_corpus;
    row->resolution = m_resolution;
    // The resolution of the finished page, not the set_dpi it was laid out at.
    row->dpi = dpi;
    row->family = m_families[family_index];
    std::replace(row->family.begin(), row->family.end(), ' ', '_');
    row->text = source_name;
    // Counts the text as it was set, which can differ from the length asked of the writer.
    row->characters = static_cast<int>(utf8_length(text));
    return true;
}
