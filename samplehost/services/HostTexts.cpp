#include "samplehost/services/HostTexts.h"

#include "samplehost/services/HostTextTable.h"

#include <array>
#include <utility>
#include <vector>

namespace SampleHost {

namespace {

struct LanguageTable
{
    LANGID language = 0;
    std::array<const wchar_t*, static_cast<std::size_t>(Text::Count)> texts{};
};

// The tables by language; English first, the fallback.
const std::vector<LanguageTable>& Tables()
{
    static const std::vector<LanguageTable> tables = [] {
        std::vector<LanguageTable> made;
        for (const HostTextTable* table :
             {&kHostTexts1033, &kHostTexts1025, &kHostTexts1027, &kHostTexts1028, &kHostTexts1029, &kHostTexts1030,
              &kHostTexts1031, &kHostTexts1032, &kHostTexts1034, &kHostTexts1035, &kHostTexts1036, &kHostTexts1037,
              &kHostTexts1038, &kHostTexts1040, &kHostTexts1041, &kHostTexts1042, &kHostTexts1043, &kHostTexts1044,
              &kHostTexts1045, &kHostTexts1046, &kHostTexts1048, &kHostTexts1049, &kHostTexts1050, &kHostTexts1051,
              &kHostTexts1053, &kHostTexts1054, &kHostTexts1055, &kHostTexts1057, &kHostTexts1060, &kHostTexts2052,
              &kHostTexts2070}) {
            LanguageTable& language = made.emplace_back();
            language.language = table->language;
            for (const HostTextEntry& entry : table->entries)
                language.texts[static_cast<std::size_t>(entry.text)] = entry.value;
        }
        return made;
    }();
    return tables;
}

const wchar_t* Lookup(const LanguageTable& table, Text text)
{
    return table.texts[static_cast<std::size_t>(text)];
}

// The strings that the library asks its host for, by their ids.
constexpr std::pair<UINT, Text> kServedStrings[] = {
    {2043, Text::ServedInches},
    {2044, Text::ServedCentimetres},
    {2045, Text::ServedCustomSize},
    {2468, Text::ServedFeeder},
};

} // namespace

std::wstring_view HostText(Text text, LANGID language)
{
    // The language itself (Brazilian and European Portuguese, say, differ), then its primary language
    // (3082, Spanish with the modern sort, reads 1034; European Portuguese reads the Brazilian table where
    // both say the same), then English.
    for (const LanguageTable& table : Tables()) {
        if (table.language == language && Lookup(table, text))
            return Lookup(table, text);
    }
    for (const LanguageTable& table : Tables()) {
        if (PRIMARYLANGID(table.language) == PRIMARYLANGID(language) && Lookup(table, text))
            return Lookup(table, text);
    }
    const wchar_t* fallback = Lookup(Tables().front(), text);
    return fallback ? fallback : L"";
}

std::optional<std::wstring_view> ServedString(UINT stringId, LANGID language)
{
    for (const auto& [id, text] : kServedStrings) {
        if (id == stringId)
            return HostText(text, language);
    }
    return std::nullopt;
}

} // namespace SampleHost
