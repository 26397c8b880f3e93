/*
 * Supplies the lengths and the font face of the user interface for one display language, scaled to
 * the screen. A language id picks a row of a constant table, the constructed object merges that
 * row's numbers over the English ones, and each query then scales a stored number or works out a
 * derived one. The only state that changes afterwards is the process-wide dots per inch, which is
 * read again on each query. Objects that already exist therefore follow a new dpi, while a length
 * that a caller has kept does not. Set the dpi before laying anything out.
 */
#include "uikit/CommonUI.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <initializer_list>
#include <span>

// One class over a table. Every language starts from the US English numbers and lists where it differs;
// the ids derived from others have one formula for every language and go through GetMetric on the same
// object, so a language that changes a base id changes what is derived from it too.

namespace {

// Shared by every metrics object. Until SetScreenDpi or RefreshScreenDpi runs it is 96, at which
// Scaled returns its argument unchanged.
std::atomic<int> g_screenDpi{96};

// A row holds the full replacement number, not an amount to add: {50, 26} in a language table
// makes metric 50 equal to 26, whatever the English number is.
struct MetricNumber
{
    short id;
    short number; // at 96 dots per inch
};

// The US English numbers, by id; the derived ids (and id 1, a grey level) have no number here.
constexpr auto kEnglish = [] {
    // Ids index the array directly, hence the one extra element. The zero fill matters: an id with
    // neither a row here nor a formula in GetMetric comes out as 0.
    std::array<short, kLastMetricId + 1> n{};
    const std::initializer_list<MetricNumber> rows = {
        {2, 58},    {3, 60},    {4, 1024},  {5, 46},    {6, 476},   {7, 504},   {8, 504},   {12, 24},   {13, 60},
        {21, 2},    {22, 354},  {29, 100},  {31, 2},    {32, 72},   {33, 30},   {34, 40},   {35, 170},  {36, 30},
        {37, 400},  {38, 300},  {39, 26},   {40, 300},  {41, 100},  {42, 30},   {43, 400},  {44, 280},  {45, 250},
        {46, 270},  {47, 400},  {48, 270},  {49, 235},  {50, 28},   {51, 44},   {52, 132},  {53, 200},  {54, 58},
        {55, 20},   {56, 246},  {57, 40},   {58, 90},   {59, 32},   {60, 262},  {61, 210},  {62, 50},   {63, 107},
        {64, 164},  {65, 270},  {66, 375},  {67, 432},  {68, 32},   {69, 120},  {70, 262},  {71, 246},  {72, 40},
        {73, 210},  {74, 32},   {75, 153},  {76, 204},  {77, 252},  {78, 300},  {79, 412},  {80, 32},   {81, 150},
        {82, 240},  {83, 282},  {84, 72},   {85, 80},   {86, 56},   {87, 430},  {88, 12},   {89, 175},  {90, 377},
        {91, 99},   {92, 94},   {93, 68},   {94, 115},  {95, 163},  {96, 72},   {97, 72},   {98, 195},  {99, 72},
        {100, 72},  {101, 72},  {102, 65},  {103, 200}, {104, 280}, {105, 72},  {106, 72},  {107, 40},  {108, 426},
        {109, 0},   {110, 0},   {111, 0},   {112, 62},  {113, 37},  {114, 72},  {115, 180}, {116, 72},  {117, 90},
        {118, 180}, {119, 256}, {120, 75},  {121, 84},  {122, 80},  {123, 340}, {124, 340}, {125, 12},  {126, 12},
        {127, 132}, {128, 150}, {129, 95},  {130, 200}, {131, 25},  {132, 85},  {133, 205}, {134, 120}, {135, 72},
        {136, 90},  {137, 40},  {138, 127}, {139, 190}, {140, 190}, {141, 270}, {142, 270}, {143, 80},  {144, 246},
        {145, 250}, {146, 70},  {147, 45},  {148, 450}, {149, 350}, {150, 195}, {151, 100}, {152, 100}, {153, 355},
        {154, 90},  {155, 450}, {156, 475}, {158, 120}, {159, 72},  {160, 190}, {161, 130}, {162, 180}, {163, 128},
        {164, 90},  {165, 190}, {166, 200}, {167, 135}, {168, 280}, {169, 250}, {170, 0},   {171, 30},  {172, 0},
        {173, 350}, {174, 375}, {175, 800}, {176, 600}, {177, 525}, {178, 650}, {179, 400}, {180, 520}, {181, 560},
        {182, 130}, {183, 30},  {184, 100}, {185, 100}, {186, 100}, {187, 200}, {188, 40},  {189, 130}, {190, 330},
        {191, 30},  {192, 560}, {193, 30},  {194, 30},  {195, 40},  {196, 40},  {197, 420}, {198, 70},  {199, 100},
        {200, 190}, {201, 560}, {202, 200}, {203, 25},  {204, 420}, {205, 220}, {206, 330}, {207, 295}, {208, 30},
        {209, 120}, {210, 155}, {211, 25},  {212, 100}, {213, 190}, {214, 70},  {215, 35},  {216, 40},  {217, 290},
    };
    // This runs during compilation, so a row whose id lies outside the array stops the build
    // instead of writing past the end.
    for (const MetricNumber& row : rows)
        n[row.id] = row.number;
    return n;
}();

// Where every language but US English differs from it.
constexpr MetricNumber kEveryTranslation[] = {{177, 500}, {179, 370}, {190, 300}, {213, 130}};

// Small numbers lose their fraction when scaled: id 170 is 3 here, which becomes 4 at 144 dpi (3 x
// 144 / 96 = 4.5).
constexpr MetricNumber kArabic[] = {
    {50, 26},   {80, 20},  {83, 270},  {97, 77},   {98, 200},  {99, 78},  {102, 40},  {108, 450},
    {115, 190}, {116, 92}, {127, 88},  {128, 80},  {129, 107}, {131, 33}, {139, 185}, {141, 280},
    {142, 280}, {143, 60}, {155, 500}, {169, 230}, {170, 3},   {171, 31}, {172, 3},
};

constexpr MetricNumber kGerman[] = {
    {13, 66},   {40, 311},  {43, 430},  {51, 20},   {53, 217},  {56, 300},  {58, 109},  {80, 15},   {81, 140},
    {83, 295},  {84, 85},   {96, 91},   {97, 91},   {98, 250},  {99, 90},   {100, 84},  {102, 40},  {103, 185},
    {104, 285}, {105, 85},  {106, 80},  {115, 210}, {116, 99},  {117, 100}, {118, 190}, {119, 280}, {120, 86},
    {121, 95},  {129, 90},  {139, 165}, {141, 280}, {142, 280}, {144, 270}, {146, 98},  {147, 55},  {155, 545},
    {160, 195}, {166, 211}, {167, 175}, {168, 270}, {169, 280}, {173, 370},
};

constexpr MetricNumber kJapanese[] = {
    {13, 95},   {50, 26},   {51, 8},   {53, 246},  {56, 315},  {58, 75},   {80, 10},   {83, 305},
    {84, 85},   {97, 85},   {98, 270}, {99, 93},   {100, 77},  {101, 77},  {102, 55},  {105, 82},
    {106, 79},  {108, 420}, {120, 82}, {121, 90},  {127, 130}, {129, 80},  {131, 30},  {139, 165},
    {141, 285}, {142, 280}, {143, 90}, {144, 270}, {148, 470}, {155, 490}, {166, 250}, {167, 213},
    {168, 297}, {169, 280}, {170, 3},  {171, 32},  {172, 4},   {202, 220}, {209, 130},
};

// The span only views its rows, so they must be arrays that live as long as the program, as the
// constexpr tables at namespace scope do. An empty span means no differences of the language's
// own.
struct Language
{
    LANGID id;
    const wchar_t* face;
    short pagesCaptionMargin; // MultiPickPagesCaptionWidth = MultiPickRecoveryWidth - S(this)
    std::span<const MetricNumber> differences;
};

// The other languages, measured against their string tables in their own faces: a width grows where a
// translated caption needs it (its neighbours move with it), among the ids that may differ between
// languages; where that was not enough, the translation was shortened instead. A language whose texts fit
// the English numbers has no row beyond the differences that every translation shares.
constexpr MetricNumber kCatalan[] = {{43, 415},  {83, 410},  {96, 105},  {103, 167}, {115, 263},
                                     {116, 155}, {160, 220}, {167, 175}, {173, 390}};

// Ids 115 and 116 move together: English has 180 and 72, a difference of 108, and here 198 - 90 is
// 108 too. Keep that difference when changing one of them.
constexpr MetricNumber kCzech[] = {{83, 340}, {99, 85},   {105, 79},  {106, 77}, {115, 198},
                                   {116, 90}, {119, 345}, {160, 220}, {167, 165}};

constexpr MetricNumber kDanish[] = {{83, 315}, {115, 198}, {116, 90}, {160, 220}};

// Ids 132, 133 and 136 are linked. Against English, 132 and 136 each grow by 40 (85 to 125, 90 to
// 130) and 133 by twice that (205 to 285). The Russian rows follow the same pattern with 20, 20
// and 40.
constexpr MetricNumber kGreek[] = {{13, 115},  {43, 435},  {58, 110},  {83, 390},  {99, 110},  {105, 91},  {106, 85},
                                   {108, 414}, {114, 105}, {115, 218}, {116, 110}, {119, 295}, {132, 125}, {133, 285},
                                   {136, 130}, {143, 95},  {146, 85},  {147, 60},  {156, 505}, {158, 150}, {160, 240},
                                   {167, 200}, {187, 260}, {209, 185}, {212, 175}};

// Ids 96 and 103 trade width with each other: English has 72 + 200 = 272, and here 110 + 162 is
// 272 again. What one gains the other gives up.
constexpr MetricNumber kSpanish[] = {{43, 495},  {83, 420},  {96, 110},  {103, 162}, {115, 208}, {116, 100},
                                     {119, 300}, {160, 245}, {167, 165}, {173, 400}, {187, 250}};

constexpr MetricNumber kFinnish[] = {{13, 93},   {43, 450},  {83, 365},  {115, 243},
                                     {116, 135}, {119, 295}, {160, 215}, {167, 240}};

// Ids 156 and 158 grow by the same amount, here 15 each, which keeps their English difference of
// 355 (475 - 120, now 490 - 135). Ids 146 and 147 likewise stay 25 apart (78 - 53).
constexpr MetricNumber kFrench[] = {{43, 500},  {83, 420},  {96, 115},  {99, 95},   {103, 157}, {105, 84}, {106, 80},
                                    {112, 56},  {115, 208}, {116, 100}, {119, 285}, {146, 78},  {147, 53}, {156, 490},
                                    {158, 135}, {160, 200}, {167, 210}, {173, 400}, {187, 255}, {202, 210}};

constexpr MetricNumber kCroatian[] = {{83, 350}, {115, 263}, {116, 155}, {119, 300}, {160, 250}, {167, 180}};

constexpr MetricNumber kHungarian[] = {{13, 83},  {43, 410}, {83, 340},  {96, 105},  {99, 90},   {103, 167}, {105, 81},
                                       {106, 78}, {113, 30}, {114, 105}, {160, 235}, {167, 190}, {187, 240}};

constexpr MetricNumber kIndonesian[] = {{13, 70},   {83, 350},  {115, 203}, {116, 95},  {119, 310},
                                        {146, 75},  {147, 50},  {156, 490}, {158, 135}, {160, 220},
                                        {167, 180}, {173, 375}, {187, 235}};

constexpr MetricNumber kItalian[] = {{43, 470}, {83, 375},  {96, 95},   {99, 90},   {103, 177}, {105, 81}, {106, 78},
                                     {112, 52}, {156, 490}, {158, 135}, {160, 235}, {167, 170}, {173, 410}};

constexpr MetricNumber kNorwegian[] = {{58, 110}, {83, 330}, {115, 203}, {116, 95}, {160, 205}, {167, 155}, {173, 365}};

// Ids 115, 117 and 118 all grow by 28 over English (180 to 208, 90 to 118, 180 to 208), while 116
// has no row and keeps its 72.
constexpr MetricNumber kDutch[] = {{43, 475}, {81, 130},  {83, 395},  {84, 100},  {96, 100},  {97, 100}, {103, 172},
                                   {112, 47}, {115, 208}, {117, 118}, {118, 208}, {119, 270}, {120, 90}, {121, 99},
                                   {146, 88}, {147, 63},  {156, 490}, {158, 135}, {167, 180}};

constexpr MetricNumber kPolish[] = {{13, 70},  {83, 340},  {100, 80},  {108, 414}, {115, 228}, {116, 120}, {119, 290},
                                    {143, 95}, {156, 490}, {158, 135}, {160, 245}, {167, 165}, {187, 230}};

constexpr MetricNumber kPortugueseBrazil[] = {{43, 465},  {83, 420},  {96, 100},  {99, 85},   {103, 172},
                                              {105, 79},  {106, 77},  {119, 305}, {156, 505}, {158, 150},
                                              {160, 235}, {167, 180}, {173, 420}, {187, 245}};

constexpr MetricNumber kPortuguesePortugal[] = {{43, 435},  {83, 420},  {96, 100},  {99, 85},   {103, 172},
                                                {105, 79},  {106, 77},  {119, 305}, {156, 490}, {158, 135},
                                                {160, 245}, {167, 180}, {173, 380}, {187, 245}};

constexpr MetricNumber kRomanian[] = {{13, 80},   {43, 430},  {83, 385},  {115, 218},
                                      {116, 110}, {119, 285}, {160, 215}, {167, 155}};

constexpr MetricNumber kRussian[] = {{13, 82},   {43, 440},  {83, 420},  {96, 90},   {99, 116},  {103, 182}, {105, 94},
                                     {106, 87},  {112, 42},  {113, 36},  {115, 213}, {116, 105}, {119, 380}, {132, 105},
                                     {133, 245}, {136, 110}, {146, 95},  {147, 70},  {151, 110}, {156, 490}, {158, 135},
                                     {160, 210}, {167, 240}, {173, 430}, {187, 220}};

constexpr MetricNumber kSlovak[] = {{58, 110},  {83, 350},  {99, 85},   {100, 80},  {105, 79},  {106, 77},
                                    {115, 228}, {116, 120}, {119, 320}, {160, 230}, {167, 185}, {187, 220}};

constexpr MetricNumber kSlovenian[] = {{83, 365}, {115, 238}, {116, 130}, {119, 275}, {160, 240}, {167, 180}};

constexpr MetricNumber kSwedish[] = {{83, 400}, {115, 218}, {116, 110}, {160, 230}, {167, 150}, {173, 365}};

// Id 149 grows here from 350 to 375. Ids 156 and 158 both gain 20, so they stay 355 apart.
constexpr MetricNumber kThai[] = {{13, 92}, {83, 350}, {149, 375}, {156, 495}, {158, 140}, {167, 155}};

constexpr MetricNumber kKorean[] = {{13, 76}, {156, 490}, {158, 135}};

constexpr MetricNumber kTurkish[] = {{13, 98},   {83, 320},  {115, 233}, {116, 125},
                                     {156, 490}, {158, 135}, {160, 220}, {167, 170}};

// Looked up by scanning for an equal id, so the order of rows has no meaning, but an id must
// appear once: a second row with it would never be reached. A new language needs its difference
// table defined above this point.
constexpr Language kLanguages[] = {
    {1025, L"Orvan Sans", 190, kArabic},
    {1027, L"Orvan Sans", 180, kCatalan},
    {1028, L"MS Shell Dlg", 170, {}},
    {1029, L"Orvan Sans", 170, kCzech},
    {1030, L"Orvan Sans", 240, kDanish},
    {1031, L"Orvan Sans", 170, kGerman},
    {1032, L"MS Shell Dlg", 200, kGreek},
    {1033, L"Orvan Sans", 170, {}},
    {1034, L"Orvan Sans", 165, kSpanish},
    {1035, L"Orvan Sans", 185, kFinnish},
    {1036, L"Orvan Sans", 170, kFrench},
    {1037, L"Microsoft Sans Serif", 190, {}},
    {1038, L"Orvan Sans", 180, kHungarian},
    {1040, L"Orvan Sans", 160, kItalian},
    {1041, L"Arial", 170, kJapanese},
    {1042, L"Malgun Gothic", 170, kKorean},
    {1043, L"Orvan Sans", 200, kDutch},
    {1044, L"Orvan Sans", 170, kNorwegian},
    {1045, L"Orvan Sans", 215, kPolish},
    {1046, L"Orvan Sans", 200, kPortugueseBrazil},
    {1048, L"Orvan Sans", 200, kRomanian},
    {1049, L"MS Shell Dlg", 255, kRussian},
    {1050, L"Orvan Sans", 175, kCroatian},
    {1051, L"Orvan Sans", 170, kSlovak},
    {1053, L"Orvan Sans", 160, kSwedish},
    {1054, L"Microsoft Sans Serif", 160, kThai},
    {1055, L"Orvan Sans", 170, kTurkish},
    {1057, L"Orvan Sans", 235, kIndonesian},
    {1060, L"Orvan Sans", 190, kSlovenian},
    {2052, L"SimHei", 190, {}},
    {2070, L"Orvan Sans", 170, kPortuguesePortugal},
};

constexpr LANGID kEnglishUs = 1033;
constexpr LANGID kSpanishModernSort = 3082;
constexpr LANGID kSpanishTraditionalSort = 1034;

// Returns a reference into the constant table, which stays valid for the whole run. The whole id
// is compared, not just the primary language, so regional variants without a row of their own get
// US English: 2057 (British English) matches nothing and ends at the 1033 row.
const Language& LanguageOf(LANGID id)
{
    // Windows has two ids for the Spanish of Spain, one for each sort order. The table holds one
    // of them, so the other is mapped to it before the search; otherwise it would fall through to
    // English.
    if (id == kSpanishModernSort)
        id = kSpanishTraditionalSort;
    for (const Language& language : kLanguages) {
        if (language.id == id)
            return language;
    }
    for (const Language& language : kLanguages) {
        if (language.id == kEnglishUs)
            return language;
    }
    return kLanguages[0];
}

// Nothing in the object changes after construction, so a different language needs a new object.
class CCommonUI final : public Quelto::ICommonUI
{
public:
    // Keeps a reference to the language, so the argument must outlive the object; the rows of
    // kLanguages do.
    explicit CCommonUI(const Language& language) : m_language(language)
    {
        m_numbers = kEnglish;
        // Without this return US English would pick up the numbers meant for translations, for
        // example 500 instead of 525 for id 177.
        if (language.id == kEnglishUs)
            return;
        for (const MetricNumber& row : kEveryTranslation)
            m_numbers[row.id] = row.number;
        // Applied last, so a language's own row wins over both the English number and the one
        // shared by translations.
        for (const MetricNumber& row : language.differences)
            m_numbers[row.id] = row.number;
    }

    // Base ids are scaled from the stored number, and derived ids are combined from metrics that
    // are already scaled, so a sum must not be passed through Scaled again. The recursion ends
    // because each formula leads only towards base ids, for example ThumbStripLeft to ViewerLeft
    // to MainSurfaceWidth.
    int GetMetric(int id) const override
    {
        // Must come before the default case, which uses the id as an array index without a further
        // check.
        if (id < kFirstMetricId || id > kLastMetricId)
            return 0;
        const auto m = [this](MetricId other) { return GetMetric(static_cast<int>(other)); };
        switch (static_cast<MetricId>(id)) {
        case MetricId::FrameGrey:
            // A colour level, not a length, so it bypasses scaling; at 192 dpi it would otherwise
            // become 360.
            return 180;
        case MetricId::MainPanelTop:
            // Adding scaled parts makes the edge agree with the pixels that the parts really take.
            // Two parts of 15 at 120 dpi are 18 each, together 36, whereas scaling their sum of 30
            // would give 37.
            return m(MetricId::MainHeadingHeight) + m(MetricId::CaptionHeight);
        case MetricId::DetailPanelX:
            // The 2 is in device pixels and does not grow with the dpi, unlike the margins that go
            // through Scaled.
            return m(MetricId::MainSurfaceWidth) - 2 - m(MetricId::DetailPanelWidth);
        case MetricId::WideDetailPanelX:
            return m(MetricId::MainSurfaceWidth) - 2 - m(MetricId::WideDetailPanelWidth);
        case MetricId::NavButtonTop:
            return m(MetricId::CaptionHeight) + Scaled(15);
        case MetricId::DetailPanelContentX:
            return m(MetricId::DetailPanelX) + Scaled(30);
        case MetricId::WideDetailPanelContentX:
            return m(MetricId::WideDetailPanelX) + Scaled(30);
        case MetricId::MainSurfaceHeight:
            return m(MetricId::MainPanelHeight) + m(MetricId::MainHeadingHeight) + m(MetricId::CaptionHeight) +
                   m(MetricId::ButtonBandHeight);
        case MetricId::ShortcutAreaWidth:
            // Leaves 2 pixels before the detail panel, so this width, the panel and the two gaps
            // of 2 add up exactly to the main surface width.
            return m(MetricId::DetailPanelX) - 2;
        case MetricId::ShortcutAreaHeight:
            return m(MetricId::MainPanelHeight) + m(MetricId::MainHeadingHeight);
        case MetricId::ShortcutAreaTop:
        case MetricId::ViewerTop:
        case MetricId::ThumbStripTop:
            return m(MetricId::CaptionHeight);
        case MetricId::ViewerHeight:
        case MetricId::ThumbStripHeight:
            return m(MetricId::ShortcutAreaHeight);
        case MetricId::ViewerLeft:
            // Worked out from the right edge inwards. The viewer ends Scaled(12) - 2 pixels before
            // WideDetailPanelX, which is 10 pixels at 96 dpi.
            return m(MetricId::MainSurfaceWidth) - Scaled(12) - m(MetricId::WideDetailPanelWidth) -
                   m(MetricId::ViewerWidth);
        case MetricId::ThumbStripRight:
            return m(MetricId::MainSurfaceWidth) - 4;
        case MetricId::ThumbStripLeft:
            // The distance to the viewer has a fixed part and a scaled part: 4 + 12 = 16 pixels at
            // 96 dpi, 4 + 24 = 28 at 192.
            return m(MetricId::ViewerLeft) - 4 - Scaled(12);
        case MetricId::MultiPickPagesCaptionWidth:
            // A larger margin gives a narrower caption: at 96 dpi the Danish 240 takes off 70
            // pixels more than the English 170.
            return m(MetricId::MultiPickRecoveryWidth) - Scaled(m_language.pagesCaptionMargin);
        default:
            return Scaled(m_numbers[id]);
        }
    }

    std::wstring GetFontFaceName() const override { return m_language.face; }

private:
    const Language& m_language;
    // The merged numbers, still at 96 dots per inch; scaling is left to each query so that a dpi
    // change needs no rebuild.
    std::array<short, kLastMetricId + 1> m_numbers;
};

} // namespace

// Returns null when memory runs out instead of throwing, so the caller has to test the result. An
// unknown language is not a failure and yields the US English metrics.
std::unique_ptr<Quelto::ICommonUI> Quelto::CreateCommonUI(LANGID language)
{
    try {
        return std::make_unique<CCommonUI>(LanguageOf(language));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

int ScreenDpi() noexcept
{
    // Relaxed order is enough because the number stands alone: no other data is published along
    // with it.
    return g_screenDpi.load(std::memory_order_relaxed);
}

// Stores the value as given, so pass a positive dpi; 0 would turn every scaled length into 0.
void SetScreenDpi(int dpi) noexcept
{
    g_screenDpi.store(dpi, std::memory_order_relaxed);
}

// Takes the horizontal dpi of the screen and uses it for both directions. Windows reports 96 to a
// process that is not DPI aware, so awareness has to be set before this call. If no device context
// can be had, the previous value stays.
void RefreshScreenDpi() noexcept
{
    if (HDC screen = GetDC(nullptr)) {
        SetScreenDpi(GetDeviceCaps(screen, LOGPIXELSX));
        ReleaseDC(nullptr, screen);
    }
}

// Multiplies before dividing, since n / 96 first would turn most lengths into 0. The division
// drops the fraction: 15 at 120 dpi is 1800 / 96 = 18.75, returned as 18.
int Scaled(int n) noexcept
{
    return n * ScreenDpi() / 96;
}
