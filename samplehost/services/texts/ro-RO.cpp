// The sample host's own texts in Romanian, in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"Automat"},
    {Text::SourceFlatbed, L"Geam"},
    {Text::SourceFeeder, L"Alimentator de documente"},
    {Text::DestinationFolder, L"Folder local sau din rețea"},
    {Text::DestinationEmail, L"E-mail"},
    {Text::DestinationApplication, L"Aplicație"},
    {Text::ItemDocument, L"Document"},
    {Text::ItemPhoto, L"Fotografie"},
    {Text::ColorColor, L"Culoare"},
    {Text::ColorGrayscale, L"Tonuri de gri"},
    {Text::ColorBlackAndWhite, L"Alb-negru"},
    {Text::HalftoneNone, L"Niciunul"},
    {Text::HalftoneDither, L"Dithering"},
    {Text::HalftoneDiffusion, L"Difuzia erorii"},
    {Text::OneSide, L"O față"},
    {Text::TwoSides, L"Două fețe"},
    {Text::TopEdgeFirst, L"Întâi marginea de sus"},
    {Text::LeftEdgeFirst, L"Întâi marginea din stânga"},
    {Text::FaceDownTopEdge, L"Cu fața în jos, marginea de sus în spate"},
    {Text::FaceDownLeftEdge, L"Cu fața în jos, marginea din stânga în spate"},
    {Text::SizeSameAsInput, L"La fel ca intrarea"},
    {Text::SizeLetter, L"Letter (8,5 x 11 inchi)"},
    {Text::SizeLegal, L"Legal (8,5 x 14 inchi)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"Executive (7,25 x 10,5 inchi)"},
    {Text::SizeCustom, L"Particularizat"},
    {Text::SizeScanArea, L"Zonă de scanare"},
    {Text::UnitInches, L"Inchi"},
    {Text::UnitCentimetres, L"Centimetri"},
    {Text::AfterSavingNothing, L"Nicio acțiune"},
    {Text::AfterSavingOpenFolder, L"Deschide folderul"},
    {Text::OcrEnglish, L"Engleză"},
    {Text::OcrGerman, L"Germană"},
    {Text::OcrFrench, L"Franceză"},
    {Text::OrientationPortrait, L"Portret"},
    {Text::OrientationLandscape, L"Peisaj"},
    {Text::FillWhite, L"Alb"},
    {Text::FillBlack, L"Negru"},
    {Text::BackgroundSmooth, L"Netezire fundal"},
    {Text::BackgroundRemove, L"Eliminare fundal"},
    {Text::MergeTopBottom, L"Fața sus, verso dedesubt"},
    {Text::MergeSideBySide, L"Fața și versoul alăturate"},
    {Text::OutputColor, L"Culoare"},
    {Text::OutputGrayscale, L"Tonuri de gri"},
    {Text::OutputBlackAndWhite, L"Alb-negru"},
    {Text::MultipickNormalDetection, L"Detectare normală pentru restul lucrării"},
    {Text::MultipickNoDetection, L"Fără detectare pentru restul lucrării"},
    {Text::MultipickSkipOnePage, L"Omite detectarea pe o pagină"},
    {Text::NewShortcutFromCurrent, L"Comanda rapidă de scanare curentă"},
    {Text::ShortcutGeneralScan, L"Scanare generală"},
    {Text::ShortcutPhotoToJpeg, L"Fotografie în JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"PDF alb-negru"},
    {Text::ShortcutEmail, L"Scanare în e-mail"},
    {Text::ServedInches, L"inchi"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"Particularizat (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Alimentator automat de documente"},
    {Text::DeviceName, L"Scaner virtual Orvan %d"},
    {Text::TitleText, L"Gazdă exemplu cu un scaner virtual"},
    {Text::ShortcutFileDamaged, L"Fișierul comenzilor rapide de scanare era deteriorat și a fost pus deoparte ca %s; "
                                L"au fost încărcate comenzile rapide de scanare integrate."},
};

} // namespace

// Ties the rows to the number 1048, which also stands in the variable's name. The compiler does
// not compare the two, so a table made by copying this one must change both. The array can be
// called kEntries here and in the sibling tables because the unnamed namespace keeps it private to
// its source file. This object sits outside that namespace, but a const at namespace scope still
// has internal linkage unless a declaration visible before it says extern.
const HostTextTable kHostTexts1048{1048, kEntries};

} // namespace SampleHost
