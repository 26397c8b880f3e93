// The sample host's own texts in Catalan, in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

// Each entry pairs a Text id with its Catalan wording, so an entry is identified by its id and not
// by its place in the list. The 61 ids stand in the same order as in cs-CZ.cpp, which makes the
// two easy to compare side by side. Some wordings occur twice under different ids: "En color"
// serves both ColorColor and OutputColor, so a change to one leaves the other as it was.
// ServedCustomSize takes two floating-point values and then a string: 8.5, 11 and "polzades" give
// "Personalitzada (8.50 x 11.00 polzades)" with a point as decimal sign.
constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"Automàtic"},
    {Text::SourceFlatbed, L"Vidre"},
    {Text::SourceFeeder, L"Alimentador de documents"},
    {Text::DestinationFolder, L"Carpeta local o de xarxa"},
    {Text::DestinationEmail, L"Correu electrònic"},
    {Text::DestinationApplication, L"Aplicació"},
    {Text::ItemDocument, L"Document"},
    {Text::ItemPhoto, L"Foto"},
    {Text::ColorColor, L"En color"},
    {Text::ColorGrayscale, L"Escala de grisos"},
    {Text::ColorBlackAndWhite, L"Blanc i negre"},
    {Text::HalftoneNone, L"Cap"},
    {Text::HalftoneDither, L"Tramat"},
    {Text::HalftoneDiffusion, L"Difusió d'error"},
    {Text::OneSide, L"Una cara"},
    {Text::TwoSides, L"Dues cares"},
    {Text::TopEdgeFirst, L"Primer la vora superior"},
    {Text::LeftEdgeFirst, L"Primer la vora esquerra"},
    {Text::FaceDownTopEdge, L"Cara avall, vora superior al fons"},
    {Text::FaceDownLeftEdge, L"Cara avall, vora esquerra al fons"},
    {Text::SizeSameAsInput, L"Igual que l'entrada"},
    {Text::SizeLetter, L"Carta (8,5 x 11 polz.)"},
    {Text::SizeLegal, L"Legal (8,5 x 14 polz.)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"Executiu (7,25 x 10,5 polz.)"},
    {Text::SizeCustom, L"Personalitzada"},
    {Text::SizeScanArea, L"Àrea d'escaneig"},
    {Text::UnitInches, L"Polzades"},
    {Text::UnitCentimetres, L"Centímetres"},
    {Text::AfterSavingNothing, L"No fer res"},
    {Text::AfterSavingOpenFolder, L"Obrir la carpeta"},
    {Text::OcrEnglish, L"Anglès"},
    {Text::OcrGerman, L"Alemany"},
    {Text::OcrFrench, L"Francès"},
    {Text::OrientationPortrait, L"Vertical"},
    {Text::OrientationLandscape, L"Horitzontal"},
    {Text::FillWhite, L"Blanc"},
    {Text::FillBlack, L"Negre"},
    {Text::BackgroundSmooth, L"Suavitza el fons"},
    {Text::BackgroundRemove, L"Elimina el fons"},
    {Text::MergeTopBottom, L"Anvers a dalt, revers a sota"},
    {Text::MergeSideBySide, L"Anvers i revers l'un al costat de l'altre"},
    {Text::OutputColor, L"En color"},
    {Text::OutputGrayscale, L"Escala de grisos"},
    {Text::OutputBlackAndWhite, L"Blanc i negre"},
    {Text::MultipickNormalDetection, L"Detecció normal per a la resta de la tasca"},
    {Text::MultipickNoDetection, L"Sense detecció per a la resta de la tasca"},
    {Text::MultipickSkipOnePage, L"Omet la detecció en una pàgina"},
    {Text::NewShortcutFromCurrent, L"Drecera d'escaneig actual"},
    {Text::ShortcutGeneralScan, L"Escaneig general"},
    {Text::ShortcutPhotoToJpeg, L"Foto a JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"PDF en blanc i negre"},
    {Text::ShortcutEmail, L"Escaneig a correu electrònic"},
    {Text::ServedInches, L"polzades"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"Personalitzada (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Alimentador automàtic de documents"},
    {Text::DeviceName, L"Escàner virtual Orvan %d"},
    {Text::TitleText, L"Amfitrió de mostra amb un escàner virtual"},
    {Text::ShortcutFileDamaged, L"El fitxer de dreceres d'escaneig estava malmès i s'ha desat a part com a %s; s'han "
                                L"carregat les dreceres d'escaneig integrades."},
};

} // namespace

// Ties the Catalan entries to 1027, the Windows language identifier for Catalan (0x0403, that is
// 1024 + 3). The number appears both in the variable's name and in its first initializer, and the
// language does not link the two, so they have to be kept equal by hand. A const object at
// namespace scope is private to its source file unless an extern declaration comes before it, so
// use from elsewhere depends on such a declaration being visible here.
const HostTextTable kHostTexts1027{1027, kEntries};

} // namespace SampleHost
