// The sample host's own texts in Danish, in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

// The placeholders are part of the contract with whoever formats these texts: DeviceName holds one
// %d, ShortcutFileDamaged one %s, and ServedCustomSize %.2f, %.2f and %s in that order. A
// translation may move the words around them, but not change their type, number or order, since
// printf-style formatting matches arguments by position and does not check them. With 1,
// DeviceName gives "Orvan virtuel scanner 1". The damaged-file text is two adjacent literals which
// the compiler joins, and the space after "indbyggede" keeps the words apart.
constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"Automatisk"},
    {Text::SourceFlatbed, L"Planscanner"},
    {Text::SourceFeeder, L"Dokumentføder"},
    {Text::DestinationFolder, L"Lokal mappe eller netværksmappe"},
    {Text::DestinationEmail, L"E-mail"},
    {Text::DestinationApplication, L"Program"},
    {Text::ItemDocument, L"Dokument"},
    {Text::ItemPhoto, L"Foto"},
    {Text::ColorColor, L"Farve"},
    {Text::ColorGrayscale, L"Gråtoner"},
    {Text::ColorBlackAndWhite, L"Sort-hvid"},
    {Text::HalftoneNone, L"Ingen"},
    {Text::HalftoneDither, L"Raster"},
    {Text::HalftoneDiffusion, L"Fejlfordeling"},
    {Text::OneSide, L"1-sidet"},
    {Text::TwoSides, L"2-sidet"},
    {Text::TopEdgeFirst, L"Øverste kant først"},
    {Text::LeftEdgeFirst, L"Venstre kant først"},
    {Text::FaceDownTopEdge, L"Forside nedad, øverste kant bagest"},
    {Text::FaceDownLeftEdge, L"Forside nedad, venstre kant bagest"},
    {Text::SizeSameAsInput, L"Som input"},
    {Text::SizeLetter, L"Letter (8,5 x 11 tom.)"},
    {Text::SizeLegal, L"Legal (8,5 x 14 tom.)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"Executive (7,25 x 10,5 tom.)"},
    {Text::SizeCustom, L"Brugerdefineret"},
    {Text::SizeScanArea, L"Scanningsområde"},
    {Text::UnitInches, L"Tommer"},
    {Text::UnitCentimetres, L"Centimeter"},
    {Text::AfterSavingNothing, L"Gør intet"},
    {Text::AfterSavingOpenFolder, L"Åbn mappen"},
    {Text::OcrEnglish, L"Engelsk"},
    {Text::OcrGerman, L"Tysk"},
    {Text::OcrFrench, L"Fransk"},
    {Text::OrientationPortrait, L"Stående"},
    {Text::OrientationLandscape, L"Liggende"},
    {Text::FillWhite, L"Hvid"},
    {Text::FillBlack, L"Sort"},
    {Text::BackgroundSmooth, L"Udjævn baggrund"},
    {Text::BackgroundRemove, L"Fjern baggrund"},
    {Text::MergeTopBottom, L"Forside øverst, bagside nedenunder"},
    {Text::MergeSideBySide, L"Forside og bagside ved siden af hinanden"},
    {Text::OutputColor, L"Farve"},
    {Text::OutputGrayscale, L"Gråtoner"},
    {Text::OutputBlackAndWhite, L"Sort-hvid"},
    {Text::MultipickNormalDetection, L"Normal registrering for resten af jobbet"},
    {Text::MultipickNoDetection, L"Ingen registrering for resten af jobbet"},
    {Text::MultipickSkipOnePage, L"Spring registrering over for én side"},
    {Text::NewShortcutFromCurrent, L"Aktuel scanningsgenvej"},
    {Text::ShortcutGeneralScan, L"Generel scanning"},
    {Text::ShortcutPhotoToJpeg, L"Foto til JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"Sort-hvid PDF"},
    {Text::ShortcutEmail, L"Scan til e-mail"},
    {Text::ServedInches, L"tommer"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"Brugerdefineret (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Automatisk dokumentføder"},
    {Text::DeviceName, L"Orvan virtuel scanner %d"},
    {Text::TitleText, L"Eksempelvært med en virtuel scanner"},
    {Text::ShortcutFileDamaged, L"Filen med scanningsgenveje var beskadiget og er lagt til side som %s; de indbyggede "
                                L"scanningsgenveje blev indlæst."},
};

} // namespace

// Ties the Danish entries to 1030, the Windows language identifier for Danish (0x0406, that is
// 1024 + 6). The definition has to follow kEntries, as a name must be declared before it is used.
// Since the braces of kEntries set its length, an added text needs no count to be updated here.
// The object is const, so the texts can be read from several threads at once without a lock.
const HostTextTable kHostTexts1030{1030, kEntries};

} // namespace SampleHost
