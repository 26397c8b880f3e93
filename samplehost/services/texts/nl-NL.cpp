// The sample host's own texts in Dutch, in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"Automatisch"},
    {Text::SourceFlatbed, L"Flatbed"},
    {Text::SourceFeeder, L"Documentinvoer"},
    {Text::DestinationFolder, L"Lokale map of netwerkmap"},
    {Text::DestinationEmail, L"E-mail"},
    {Text::DestinationApplication, L"Toepassing"},
    {Text::ItemDocument, L"Document"},
    {Text::ItemPhoto, L"Foto"},
    {Text::ColorColor, L"Kleur"},
    {Text::ColorGrayscale, L"Grijs"},
    {Text::ColorBlackAndWhite, L"Zwart-wit"},
    {Text::HalftoneNone, L"Geen"},
    {Text::HalftoneDither, L"Dithering"},
    {Text::HalftoneDiffusion, L"Foutdiffusie"},
    {Text::OneSide, L"Enkelzijdig"},
    {Text::TwoSides, L"Dubbelzijdig"},
    {Text::TopEdgeFirst, L"Bovenrand eerst"},
    {Text::LeftEdgeFirst, L"Linkerrand eerst"},
    {Text::FaceDownTopEdge, L"Bedrukte zijde omlaag, bovenrand achter"},
    {Text::FaceDownLeftEdge, L"Bedrukte zijde omlaag, linkerrand achter"},
    {Text::SizeSameAsInput, L"Zelfde als invoer"},
    {Text::SizeLetter, L"Letter (8,5 x 11 inch)"},
    {Text::SizeLegal, L"Legal (8,5 x 14 inch)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"Executive (7,25 x 10,5 inch)"},
    {Text::SizeCustom, L"Aangepast"},
    {Text::SizeScanArea, L"Scangebied"},
    {Text::UnitInches, L"Inch"},
    {Text::UnitCentimetres, L"Centimeter"},
    {Text::AfterSavingNothing, L"Niets doen"},
    {Text::AfterSavingOpenFolder, L"De map openen"},
    {Text::OcrEnglish, L"Engels"},
    {Text::OcrGerman, L"Duits"},
    {Text::OcrFrench, L"Frans"},
    {Text::OrientationPortrait, L"Staand"},
    {Text::OrientationLandscape, L"Liggend"},
    {Text::FillWhite, L"Wit"},
    {Text::FillBlack, L"Zwart"},
    {Text::BackgroundSmooth, L"Achtergrond egaliseren"},
    {Text::BackgroundRemove, L"Achtergrond verwijderen"},
    {Text::MergeTopBottom, L"Voorzijde boven, achterzijde eronder"},
    {Text::MergeSideBySide, L"Voor- en achterzijde naast elkaar"},
    {Text::OutputColor, L"Kleur"},
    {Text::OutputGrayscale, L"Grijs"},
    {Text::OutputBlackAndWhite, L"Zwart-wit"},
    {Text::MultipickNormalDetection, L"Normale detectie voor de rest van de taak"},
    {Text::MultipickNoDetection, L"Geen detectie voor de rest van de taak"},
    {Text::MultipickSkipOnePage, L"Detectie voor één pagina overslaan"},
    {Text::NewShortcutFromCurrent, L"Huidige scansnelkoppeling"},
    {Text::ShortcutGeneralScan, L"Algemene scan"},
    {Text::ShortcutPhotoToJpeg, L"Foto naar JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"Zwart-wit-PDF"},
    {Text::ShortcutEmail, L"Scannen naar e-mail"},
    {Text::ServedInches, L"inch"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"Aangepast (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Automatische documentinvoer"},
    {Text::DeviceName, L"Orvan virtuele scanner %d"},
    {Text::TitleText, L"Voorbeeldhost met een virtuele scanner"},
    {Text::ShortcutFileDamaged, L"Het bestand met scansnelkoppelingen was beschadigd en is opzijgezet als %s; de "
                                L"ingebouwde scansnelkoppelingen zijn geladen."},
};

} // namespace

const HostTextTable kHostTexts1043{1043, kEntries};

} // namespace SampleHost
