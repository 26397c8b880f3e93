// The sample host's own texts in Norwegian (Bokmål), in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"Automatisk"},
    {Text::SourceFlatbed, L"Skannerglass"},
    {Text::SourceFeeder, L"Dokumentmater"},
    {Text::DestinationFolder, L"Lokal mappe eller nettverksmappe"},
    {Text::DestinationEmail, L"E-post"},
    {Text::DestinationApplication, L"Program"},
    {Text::ItemDocument, L"Dokument"},
    {Text::ItemPhoto, L"Foto"},
    {Text::ColorColor, L"Farge"},
    {Text::ColorGrayscale, L"Gråtone"},
    {Text::ColorBlackAndWhite, L"Svart-hvitt"},
    {Text::HalftoneNone, L"Ingen"},
    {Text::HalftoneDither, L"Raster"},
    {Text::HalftoneDiffusion, L"Feilspredning"},
    {Text::OneSide, L"Ensidig"},
    {Text::TwoSides, L"Tosidig"},
    {Text::TopEdgeFirst, L"Øvre kant først"},
    {Text::LeftEdgeFirst, L"Venstre kant først"},
    {Text::FaceDownTopEdge, L"Forside ned, øvre kant innerst"},
    {Text::FaceDownLeftEdge, L"Forside ned, venstre kant innerst"},
    {Text::SizeSameAsInput, L"Samme som inndata"},
    {Text::SizeLetter, L"Letter (8,5 x 11 tm)"},
    {Text::SizeLegal, L"Legal (8,5 x 14 tm)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"Executive (7,25 x 10,5 tm)"},
    {Text::SizeCustom, L"Egendefinert"},
    {Text::SizeScanArea, L"Skanneområde"},
    {Text::UnitInches, L"Tommer"},
    {Text::UnitCentimetres, L"Centimeter"},
    {Text::AfterSavingNothing, L"Ikke gjør noe"},
    {Text::AfterSavingOpenFolder, L"Åpne mappen"},
    {Text::OcrEnglish, L"Engelsk"},
    {Text::OcrGerman, L"Tysk"},
    {Text::OcrFrench, L"Fransk"},
    {Text::OrientationPortrait, L"Stående"},
    {Text::OrientationLandscape, L"Liggende"},
    {Text::FillWhite, L"Hvit"},
    {Text::FillBlack, L"Svart"},
    {Text::BackgroundSmooth, L"Jevn ut bakgrunn"},
    {Text::BackgroundRemove, L"Fjern bakgrunn"},
    {Text::MergeTopBottom, L"Forside øverst, bakside under"},
    {Text::MergeSideBySide, L"Forside og bakside side om side"},
    {Text::OutputColor, L"Farge"},
    {Text::OutputGrayscale, L"Gråtone"},
    {Text::OutputBlackAndWhite, L"Svart-hvitt"},
    {Text::MultipickNormalDetection, L"Normal registrering for resten av jobben"},
    {Text::MultipickNoDetection, L"Ingen registrering for resten av jobben"},
    {Text::MultipickSkipOnePage, L"Hopp over registrering for én side"},
    {Text::NewShortcutFromCurrent, L"Gjeldende skannesnarvei"},
    {Text::ShortcutGeneralScan, L"Generell skanning"},
    {Text::ShortcutPhotoToJpeg, L"Foto til JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"Svart-hvitt PDF"},
    {Text::ShortcutEmail, L"Skann til e-post"},
    {Text::ServedInches, L"tommer"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"Egendefinert (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Automatisk dokumentmater"},
    {Text::DeviceName, L"Orvan virtuell skanner %d"},
    {Text::TitleText, L"Eksempelvert med en virtuell skanner"},
    {Text::ShortcutFileDamaged,
     L"Filen med skannesnarveier var skadet og er lagt til side som %s; de innebygde skannesnarveiene ble lastet inn."},
};

} // namespace

const HostTextTable kHostTexts1044{1044, kEntries};

} // namespace SampleHost
