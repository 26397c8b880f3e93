// The sample host's own texts in Slovak, in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

// Adjectives agree with a noun that the text itself may not show, so similar rows cannot simply
// share one wording: "Čiernobiely" serves ColorBlackAndWhite and OutputBlackAndWhite, but the
// shortcut's name needs the neuter "Čiernobiele PDF". SizeCustom and ServedCustomSize both start
// with "Vlastná" and should change together. The latter also needs two floating-point values and a
// string: 8.5, 14 and "palce" give "Vlastná (8.50 x 14.00 palce)" under the C locale. DeviceName
// takes an int, so 2 gives "Virtuálny skener Orvan 2".
constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"Automaticky"},
    {Text::SourceFlatbed, L"Skenovacie sklo"},
    {Text::SourceFeeder, L"Podávač dokumentov"},
    {Text::DestinationFolder, L"Miestny alebo sieťový priečinok"},
    {Text::DestinationEmail, L"E-mail"},
    {Text::DestinationApplication, L"Aplikácia"},
    {Text::ItemDocument, L"Dokument"},
    {Text::ItemPhoto, L"Fotografia"},
    {Text::ColorColor, L"Farba"},
    {Text::ColorGrayscale, L"Odtiene sivej"},
    {Text::ColorBlackAndWhite, L"Čiernobiely"},
    {Text::HalftoneNone, L"Žiadne"},
    {Text::HalftoneDither, L"Rozptyl"},
    {Text::HalftoneDiffusion, L"Difúzia chyby"},
    {Text::OneSide, L"Jednostranne"},
    {Text::TwoSides, L"Obojstranne"},
    {Text::TopEdgeFirst, L"Najprv horný okraj"},
    {Text::LeftEdgeFirst, L"Najprv ľavý okraj"},
    {Text::FaceDownTopEdge, L"Lícom nadol, horný okraj vzadu"},
    {Text::FaceDownLeftEdge, L"Lícom nadol, ľavý okraj vzadu"},
    {Text::SizeSameAsInput, L"Rovnaká ako vstup"},
    {Text::SizeLetter, L"Letter (8,5 x 11 palce)"},
    {Text::SizeLegal, L"Legal (8,5 x 14 palce)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"Executive (7,25 x 10,5 palce)"},
    {Text::SizeCustom, L"Vlastná"},
    {Text::SizeScanArea, L"Oblasť skenovania"},
    {Text::UnitInches, L"Palce"},
    {Text::UnitCentimetres, L"Centimetre"},
    {Text::AfterSavingNothing, L"Nerobiť nič"},
    {Text::AfterSavingOpenFolder, L"Otvoriť priečinok"},
    {Text::OcrEnglish, L"Angličtina"},
    {Text::OcrGerman, L"Nemčina"},
    {Text::OcrFrench, L"Francúzština"},
    {Text::OrientationPortrait, L"Na výšku"},
    {Text::OrientationLandscape, L"Na šírku"},
    {Text::FillWhite, L"Biela"},
    {Text::FillBlack, L"Čierna"},
    {Text::BackgroundSmooth, L"Vyhladiť pozadie"},
    {Text::BackgroundRemove, L"Odstrániť pozadie"},
    {Text::MergeTopBottom, L"Predná strana hore, zadná pod ňou"},
    {Text::MergeSideBySide, L"Predná a zadná strana vedľa seba"},
    {Text::OutputColor, L"Farba"},
    {Text::OutputGrayscale, L"Odtiene sivej"},
    {Text::OutputBlackAndWhite, L"Čiernobiely"},
    {Text::MultipickNormalDetection, L"Normálna detekcia pre zvyšok úlohy"},
    {Text::MultipickNoDetection, L"Žiadna detekcia pre zvyšok úlohy"},
    {Text::MultipickSkipOnePage, L"Preskočiť detekciu na jednej strane"},
    {Text::NewShortcutFromCurrent, L"Aktuálna skratka skenovania"},
    {Text::ShortcutGeneralScan, L"Všeobecné skenovanie"},
    {Text::ShortcutPhotoToJpeg, L"Fotografia do JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"Čiernobiele PDF"},
    {Text::ShortcutEmail, L"Skenovať do e-mailu"},
    {Text::ServedInches, L"palce"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"Vlastná (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Automatický podávač dokumentov"},
    {Text::DeviceName, L"Virtuálny skener Orvan %d"},
    {Text::TitleText, L"Ukážkový hostiteľ s virtuálnym skenerom"},
    {Text::ShortcutFileDamaged,
     L"Súbor skratiek skenovania bol poškodený a bol odložený ako %s; načítali sa vstavané skratky skenovania."},
};

} // namespace

// Being constexpr, the rows are fixed during compilation and are in place before any dynamic
// initialisation starts. This object is declared const, which alone does not promise the same for
// it: if its initialisation has to run code, its order against globals in other source files is
// not settled by the language. Start-up code in another global's initialiser should therefore not
// count on reading it. As in the sibling tables, the number in the name repeats the first
// initialiser.
const HostTextTable kHostTexts1051{1051, kEntries};

} // namespace SampleHost
