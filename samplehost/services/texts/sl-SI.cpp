// The sample host's own texts in Slovenian, in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

// The word for inches changes with its place: the fixed size names have "palca" after the number,
// UnitInches has "Palci" and ServedInches "palci". Putting one form in all of them would break the
// grammar. Two terms for scanning are also in use, "optično branje" in SizeScanArea and related
// words in DeviceName and TitleText, but "skeniranje" in the shortcut texts, so a search for one
// misses the other. ShortcutFileDamaged is split over two adjacent literals that the compiler
// joins; without the space that ends the first, the message would run on as "%s;naložene".
constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"Samodejno"},
    {Text::SourceFlatbed, L"Steklo"},
    {Text::SourceFeeder, L"Podajalnik dokumentov"},
    {Text::DestinationFolder, L"Lokalna ali omrežna mapa"},
    {Text::DestinationEmail, L"E-pošta"},
    {Text::DestinationApplication, L"Program"},
    {Text::ItemDocument, L"Dokument"},
    {Text::ItemPhoto, L"Fotografija"},
    {Text::ColorColor, L"Barvno"},
    {Text::ColorGrayscale, L"Sivine"},
    {Text::ColorBlackAndWhite, L"Črno-belo"},
    {Text::HalftoneNone, L"Brez"},
    {Text::HalftoneDither, L"Razprševanje"},
    {Text::HalftoneDiffusion, L"Difuzija napake"},
    {Text::OneSide, L"Enostransko"},
    {Text::TwoSides, L"Obojestransko"},
    {Text::TopEdgeFirst, L"Najprej zgornji rob"},
    {Text::LeftEdgeFirst, L"Najprej levi rob"},
    {Text::FaceDownTopEdge, L"S sprednjo stranjo navzdol, zgornji rob zadaj"},
    {Text::FaceDownLeftEdge, L"S sprednjo stranjo navzdol, levi rob zadaj"},
    {Text::SizeSameAsInput, L"Enako kot vhod"},
    {Text::SizeLetter, L"Letter (8,5 x 11 palca)"},
    {Text::SizeLegal, L"Legal (8,5 x 14 palca)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"Executive (7,25 x 10,5 palca)"},
    {Text::SizeCustom, L"Po meri"},
    {Text::SizeScanArea, L"Območje optičnega branja"},
    {Text::UnitInches, L"Palci"},
    {Text::UnitCentimetres, L"Centimetri"},
    {Text::AfterSavingNothing, L"Ne naredi ničesar"},
    {Text::AfterSavingOpenFolder, L"Odpri mapo"},
    {Text::OcrEnglish, L"Angleščina"},
    {Text::OcrGerman, L"Nemščina"},
    {Text::OcrFrench, L"Francoščina"},
    {Text::OrientationPortrait, L"Pokončno"},
    {Text::OrientationLandscape, L"Ležeče"},
    {Text::FillWhite, L"Bela"},
    {Text::FillBlack, L"Črna"},
    {Text::BackgroundSmooth, L"Zgladi ozadje"},
    {Text::BackgroundRemove, L"Odstrani ozadje"},
    {Text::MergeTopBottom, L"Sprednja stran zgoraj, zadnja spodaj"},
    {Text::MergeSideBySide, L"Sprednja in zadnja stran drug ob drugem"},
    {Text::OutputColor, L"Barvno"},
    {Text::OutputGrayscale, L"Sivine"},
    {Text::OutputBlackAndWhite, L"Črno-belo"},
    {Text::MultipickNormalDetection, L"Običajno zaznavanje za preostanek opravila"},
    {Text::MultipickNoDetection, L"Brez zaznavanja za preostanek opravila"},
    {Text::MultipickSkipOnePage, L"Preskoči zaznavanje na eni strani"},
    {Text::NewShortcutFromCurrent, L"Trenutna bližnjica za skeniranje"},
    {Text::ShortcutGeneralScan, L"Splošno skeniranje"},
    {Text::ShortcutPhotoToJpeg, L"Fotografija v JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"Črno-beli PDF"},
    {Text::ShortcutEmail, L"Skeniraj v e-pošto"},
    {Text::ServedInches, L"palci"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"Po meri (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Samodejni podajalnik dokumentov"},
    {Text::DeviceName, L"Navidezni optični bralnik Orvan %d"},
    {Text::TitleText, L"Vzorčni gostitelj z navideznim optičnim bralnikom"},
    {Text::ShortcutFileDamaged, L"Datoteka bližnjic za skeniranje je bila poškodovana in je bila odložena kot %s; "
                                L"naložene so bile vgrajene bližnjice za skeniranje."},
};

} // namespace

// Binds the Slovenian rows to 1060. The number is given twice, in the name and as the first
// initialiser, and a mismatch would still compile. The rows come from the kEntries of this source
// file, since the unnamed namespace hides the arrays of the same name elsewhere; a table moved
// into another file must take its rows along, or it would pick up that file's array instead. The
// array's length is deduced, so rows can be added or removed without touching this line.
const HostTextTable kHostTexts1060{1060, kEntries};

} // namespace SampleHost
