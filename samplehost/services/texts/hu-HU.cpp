// The sample host's own texts in Hungarian, in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"Automatikus"},
    {Text::SourceFlatbed, L"Síkágy"},
    {Text::SourceFeeder, L"Lapadagoló"},
    {Text::DestinationFolder, L"Helyi vagy hálózati mappa"},
    {Text::DestinationEmail, L"E-mail"},
    {Text::DestinationApplication, L"Alkalmazás"},
    {Text::ItemDocument, L"Dokumentum"},
    {Text::ItemPhoto, L"Fénykép"},
    {Text::ColorColor, L"Színes"},
    {Text::ColorGrayscale, L"Szürkeárnyalatos"},
    {Text::ColorBlackAndWhite, L"Fekete-fehér"},
    {Text::HalftoneNone, L"Nincs"},
    {Text::HalftoneDither, L"Raszterezés"},
    {Text::HalftoneDiffusion, L"Hibaszórás"},
    {Text::OneSide, L"Egyoldalas"},
    {Text::TwoSides, L"Kétoldalas"},
    {Text::TopEdgeFirst, L"Felső éllel előre"},
    {Text::LeftEdgeFirst, L"Bal éllel előre"},
    {Text::FaceDownTopEdge, L"Képpel lefelé, felső él hátul"},
    {Text::FaceDownLeftEdge, L"Képpel lefelé, bal él hátul"},
    {Text::SizeSameAsInput, L"Mint a bemenet"},
    {Text::SizeLetter, L"Letter (8,5 x 11 hüv.)"},
    {Text::SizeLegal, L"Legal (8,5 x 14 hüv.)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"Executive (7,25 x 10,5 hüv.)"},
    {Text::SizeCustom, L"Egyéni"},
    {Text::SizeScanArea, L"Beolvasási terület"},
    {Text::UnitInches, L"Hüvelyk"},
    {Text::UnitCentimetres, L"Centiméter"},
    {Text::AfterSavingNothing, L"Nincs teendő"},
    {Text::AfterSavingOpenFolder, L"A mappa megnyitása"},
    {Text::OcrEnglish, L"Angol"},
    {Text::OcrGerman, L"Német"},
    {Text::OcrFrench, L"Francia"},
    {Text::OrientationPortrait, L"Álló"},
    {Text::OrientationLandscape, L"Fekvő"},
    {Text::FillWhite, L"Fehér"},
    {Text::FillBlack, L"Fekete"},
    {Text::BackgroundSmooth, L"Háttér simítása"},
    {Text::BackgroundRemove, L"Háttér eltávolítása"},
    {Text::MergeTopBottom, L"Előlap felül, hátlap alatta"},
    {Text::MergeSideBySide, L"Előlap és hátlap egymás mellett"},
    {Text::OutputColor, L"Színes"},
    {Text::OutputGrayscale, L"Szürkeárnyalatos"},
    {Text::OutputBlackAndWhite, L"Fekete-fehér"},
    {Text::MultipickNormalDetection, L"Normál észlelés a feladat hátralévő részére"},
    {Text::MultipickNoDetection, L"Nincs észlelés a feladat hátralévő részére"},
    {Text::MultipickSkipOnePage, L"Észlelés kihagyása egy oldalon"},
    {Text::NewShortcutFromCurrent, L"Aktuális beolvasási parancsikon"},
    {Text::ShortcutGeneralScan, L"Általános beolvasás"},
    {Text::ShortcutPhotoToJpeg, L"Fénykép JPEG-be"},
    {Text::ShortcutBlackAndWhitePdf, L"Fekete-fehér PDF"},
    {Text::ShortcutEmail, L"Beolvasás e-mailbe"},
    {Text::ServedInches, L"hüvelyk"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"Egyéni (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Automatikus lapadagoló"},
    {Text::DeviceName, L"Orvan virtuális lapolvasó %d"},
    {Text::TitleText, L"Mintagazda virtuális lapolvasóval"},
    {Text::ShortcutFileDamaged, L"A beolvasási parancsikonok fájlja sérült volt, ezért %s néven félre lett téve; a "
                                L"beépített beolvasási parancsikonok betöltődtek."},
};

} // namespace

const HostTextTable kHostTexts1038{1038, kEntries};

} // namespace SampleHost
