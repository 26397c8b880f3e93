// The tables of the sample host's own texts: one a language, each in texts/ under the language's tag,
// as the library's string tables are. A table need not hold every text; HostText falls back on English.
#pragma once

#include "samplehost/services/HostTexts.h"

#include <span>

namespace SampleHost {

struct HostTextEntry
{
    Text text;
    const wchar_t* value;
};

struct HostTextTable
{
    LANGID language;
    std::span<const HostTextEntry> entries;
};

// One table a language, named for its language id; kHostTexts1033 (US English) holds every text, the
// others leave out the names of file types and the patterns of dates and times, which are the same in all.
extern const HostTextTable kHostTexts1025;
extern const HostTextTable kHostTexts1027;
extern const HostTextTable kHostTexts1028;
extern const HostTextTable kHostTexts1029;
extern const HostTextTable kHostTexts1030;
extern const HostTextTable kHostTexts1031;
extern const HostTextTable kHostTexts1032;
extern const HostTextTable kHostTexts1033;
extern const HostTextTable kHostTexts1034;
extern const HostTextTable kHostTexts1035;
extern const HostTextTable kHostTexts1036;
extern const HostTextTable kHostTexts1037;
extern const HostTextTable kHostTexts1038;
extern const HostTextTable kHostTexts1040;
extern const HostTextTable kHostTexts1041;
extern const HostTextTable kHostTexts1042;
extern const HostTextTable kHostTexts1043;
extern const HostTextTable kHostTexts1044;
extern const HostTextTable kHostTexts1045;
extern const HostTextTable kHostTexts1046;
extern const HostTextTable kHostTexts1048;
extern const HostTextTable kHostTexts1049;
extern const HostTextTable kHostTexts1050;
extern const HostTextTable kHostTexts1051;
extern const HostTextTable kHostTexts1053;
extern const HostTextTable kHostTexts1054;
extern const HostTextTable kHostTexts1055;
extern const HostTextTable kHostTexts1057;
extern const HostTextTable kHostTexts1060;
extern const HostTextTable kHostTexts2052;
extern const HostTextTable kHostTexts2070;

} // namespace SampleHost
