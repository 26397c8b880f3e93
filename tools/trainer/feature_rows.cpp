/*
 * Stores feature rows as tab-separated lines and gives a row's class number in each model slot.
 * format_feature_row and parse_feature_row must keep the same field order, eight descriptive
 * fields and then kFeatureCount features, or stored rows no longer read back. read_feature_rows
 * keeps just the lines that parse.
 */
#include "feature_rows.h"

#include "scriptorientation/orient_engine.h"
#include "scriptorientation/orient_models.h"

#include <fstream>
#include <sstream>

std::string format_feature_row(const feature_row& row)
{
    std::ostringstream out;
    // The text fields are written unescaped: a tab inside one adds a field, and the parser then
    // rejects the line.
    out << row.script << '\t' << row.source_script << '\t' << row.resolution << '\t' << row.dpi << '\t' << row.turn
        << '\t' << row.family << '\t' << row.text << '\t' << row.characters;
    for (int32_t value : row.features)
        out << '\t' << value;
    return out.str();
}

bool parse_feature_row(const std::string& line, feature_row* row)
{
    std::istringstream in(line);
    std::string field;
    std::vector<std::string> fields;
    while (std::getline(in, field, '\t'))
        fields.push_back(field);
    if (fields.size() != 8 + kFeatureCount)
        return false;
    // std::stoi throws on text that does not start with a number and on values out of range. The
    // row may be partly overwritten by then, so it is usable only after a true result.
    try {
        row->script = std::stoi(fields[0]);
        row->source_script = fields[1];
        row->resolution = std::stoi(fields[2]);
        row->dpi = std::stoi(fields[3]);
        row->turn = std::stoi(fields[4]);
        row->family = fields[5];
        row->text = fields[6];
        row->characters = std::stoi(fields[7]);
        for (int i = 0; i < kFeatureCount; ++i)
            row->features[i] = std::stoi(fields[8 + i]);
    } catch (...) {
        return false;
    }
    return true;
}

std::vector<feature_row> read_feature_rows(const std::string& path)
{
    std::vector<feature_row> rows;
    std::ifstream in(path);
    std::string line;
    // Reused for every line; a failed parse may leave it half filled, but it is copied out only
    // after a success has set every field read here. A path that does not open gives an empty
    // list.
    feature_row row;
    while (std::getline(in, line))
        if (parse_feature_row(line, &row))
            rows.push_back(row);
    return rows;
}

// Returns -1 where the row has no class in the slot. The script steps narrow the choice in turn: a
// Japanese row is 6 in step 1, -1 in step 2, 7 in step 3, then 8 in steps 4 and 5.
int class_in_slot(int slot, const feature_row& row)
{
    const int s = row.script;
    switch (slot) {
    case slot_orient_numeral:
        return s == script_numeral ? row.turn : -1;
    case slot_orient_chinese:
        return s == script_chinese ? row.turn : -1;
    case slot_orient_devanagari:
        return s == script_devanagari ? row.turn : -1;
    case slot_orient_japanese:
        return s == script_japanese ? row.turn : -1;
    case slot_orient_korean:
        return s == script_korean ? row.turn : -1;
    case slot_orient_roman:
        return s == script_roman ? row.turn : -1;
    case slot_script_step1:
        // Unlike the later steps this one never gives -1: any script but roman and numeral falls
        // into 6.
        return s == script_roman || s == script_numeral ? 1 : 6;
    case slot_script_step2:
        return s == script_numeral ? 0 : (s == script_roman ? 1 : -1);
    case slot_script_step3:
        return s == script_devanagari ? 3
                                      : (s == script_chinese || s == script_japanese || s == script_korean ? 7 : -1);
    case slot_script_step4:
        return s == script_korean ? 5 : (s == script_chinese || s == script_japanese ? 8 : -1);
    case slot_script_step5:
        return s == script_chinese ? 2 : (s == script_japanese ? 8 : -1);
    default:
        return -1;
    }
}
