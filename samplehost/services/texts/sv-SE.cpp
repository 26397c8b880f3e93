// The sample host's own texts in Swedish, in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

// "Tum" has the same form in singular and plural, so the size names, UnitInches and ServedInches
// share it and differ in the capital letter alone. Black and white does inflect: "Svartvitt"
// stands by itself, while "Svartvit PDF" agrees with its noun. The % conversions are part of the
// text's contract with whoever fills it in: ServedCustomSize needs two floating-point values and a
// string, DeviceName an int, ShortcutFileDamaged one string. With 7.25, 10.5 and "tum" the first
// gives "Anpassad (7.25 x 10.50 tum)" under the C locale.
constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"Automatiskt"},
    {Text::SourceFlatbed, L"Flatbädd"},
    {Text::SourceFeeder, L"Dokumentmatare"},
    {Text::DestinationFolder, L"Lokal mapp eller nätverksmapp"},
    {Text::DestinationEmail, L"E-post"},
    {Text::DestinationApplication, L"Program"},
    {Text::ItemDocument, L"Dokument"},
    {Text::ItemPhoto, L"Foto"},
    {Text::ColorColor, L"Färg"},
    {Text::ColorGrayscale, L"Gråskala"},
    {Text::ColorBlackAndWhite, L"Svartvitt"},
    {Text::HalftoneNone, L"Ingen"},
    {Text::HalftoneDither, L"Rastrering"},
    {Text::HalftoneDiffusion, L"Felspridning"},
    {Text::OneSide, L"Enkelsidig"},
    {Text::TwoSides, L"Dubbelsidig"},
    {Text::TopEdgeFirst, L"Överkanten först"},
    {Text::LeftEdgeFirst, L"Vänsterkanten först"},
    {Text::FaceDownTopEdge, L"Framsidan nedåt, överkanten längst in"},
    {Text::FaceDownLeftEdge, L"Framsidan nedåt, vänsterkanten längst in"},
    {Text::SizeSameAsInput, L"Samma som indata"},
    {Text::SizeLetter, L"Letter (8,5 x 11 tum)"},
    {Text::SizeLegal, L"Legal (8,5 x 14 tum)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"Executive (7,25 x 10,5 tum)"},
    {Text::SizeCustom, L"Anpassad"},
    {Text::SizeScanArea, L"Skanningsområde"},
    {Text::UnitInches, L"Tum"},
    {Text::UnitCentimetres, L"Centimeter"},
    {Text::AfterSavingNothing, L"Gör ingenting"},
    {Text::AfterSavingOpenFolder, L"Öppna mappen"},
    {Text::OcrEnglish, L"Engelska"},
    {Text::OcrGerman, L"Tyska"},
    {Text::OcrFrench, L"Franska"},
    {Text::OrientationPortrait, L"Stående"},
    {Text::OrientationLandscape, L"Liggande"},
    {Text::FillWhite, L"Vit"},
    {Text::FillBlack, L"Svart"},
    {Text::BackgroundSmooth, L"Jämna ut bakgrund"},
    {Text::BackgroundRemove, L"Ta bort bakgrund"},
    {Text::MergeTopBottom, L"Framsida överst, baksida under"},
    {Text::MergeSideBySide, L"Framsida och baksida bredvid varandra"},
    {Text::OutputColor, L"Färg"},
    {Text::OutputGrayscale, L"Gråskala"},
    {Text::OutputBlackAndWhite, L"Svartvitt"},
    {Text::MultipickNormalDetection, L"Normal identifiering för resten av jobbet"},
    {Text::MultipickNoDetection, L"Ingen identifiering för resten av jobbet"},
    {Text::MultipickSkipOnePage, L"Hoppa över identifiering för en sida"},
    {Text::NewShortcutFromCurrent, L"Aktuell skanningsgenväg"},
    {Text::ShortcutGeneralScan, L"Allmän skanning"},
    {Text::ShortcutPhotoToJpeg, L"Foto till JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"Svartvit PDF"},
    {Text::ShortcutEmail, L"Skanna till e-post"},
    {Text::ServedInches, L"tum"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"Anpassad (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Automatisk dokumentmatare"},
    {Text::DeviceName, L"Orvan virtuell skanner %d"},
    {Text::TitleText, L"Exempelvärd med en virtuell skanner"},
    {Text::ShortcutFileDamaged,
     L"Filen med skanningsgenvägar var skadad och har lagts undan som %s; de inbyggda skanningsgenvägarna lästes in."},
};

} // namespace

// The compiler checks that the rows have the right types, but not that their keys are complete or
// unique: a forgotten row or a key entered twice would still build. This table has the same keys
// in the same order as the Romanian one, so comparing the two side by side shows a gap at once.
// Keep 1053 the same in the name and the initialiser.
const HostTextTable kHostTexts1053{1053, kEntries};

} // namespace SampleHost
