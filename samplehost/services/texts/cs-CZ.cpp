// The sample host's own texts in Czech, in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

// The unnamed namespace makes this kEntries local to the Czech source, which is why the other
// language sources can use the same name without a clash at link time. The form "palce" in
// ServedInches suits the numbers of ServedCustomSize, because Czech puts the noun in this form
// after a decimal number: 8.5, 14 and "palce" give "Vlastní (8.50 x 14.00 palce)". The sizes in
// SizeLetter and SizeLegal are plain text with a decimal comma and go through no number
// formatting.
constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"Automaticky"},
    {Text::SourceFlatbed, L"Skleněná deska"},
    {Text::SourceFeeder, L"Podavač dokumentů"},
    {Text::DestinationFolder, L"Místní nebo síťová složka"},
    {Text::DestinationEmail, L"E-mail"},
    {Text::DestinationApplication, L"Aplikace"},
    {Text::ItemDocument, L"Dokument"},
    {Text::ItemPhoto, L"Fotografie"},
    {Text::ColorColor, L"Barevně"},
    {Text::ColorGrayscale, L"Odstíny šedi"},
    {Text::ColorBlackAndWhite, L"Černobíle"},
    {Text::HalftoneNone, L"Žádný"},
    {Text::HalftoneDither, L"Rozptyl"},
    {Text::HalftoneDiffusion, L"Difuze chyb"},
    {Text::OneSide, L"Jednostranně"},
    {Text::TwoSides, L"Oboustranně"},
    {Text::TopEdgeFirst, L"Horní hranou napřed"},
    {Text::LeftEdgeFirst, L"Levou hranou napřed"},
    {Text::FaceDownTopEdge, L"Lícem dolů, horní okraj vzadu"},
    {Text::FaceDownLeftEdge, L"Lícem dolů, levý okraj vzadu"},
    {Text::SizeSameAsInput, L"Stejná jako vstup"},
    {Text::SizeLetter, L"Letter (8,5 x 11 palce)"},
    {Text::SizeLegal, L"Legal (8,5 x 14 palce)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"Executive (7,25 x 10,5 palce)"},
    {Text::SizeCustom, L"Vlastní"},
    {Text::SizeScanArea, L"Oblast skenování"},
    {Text::UnitInches, L"Palce"},
    {Text::UnitCentimetres, L"Centimetry"},
    {Text::AfterSavingNothing, L"Nic nedělat"},
    {Text::AfterSavingOpenFolder, L"Otevřít složku"},
    {Text::OcrEnglish, L"Angličtina"},
    {Text::OcrGerman, L"Němčina"},
    {Text::OcrFrench, L"Francouzština"},
    {Text::OrientationPortrait, L"Na výšku"},
    {Text::OrientationLandscape, L"Na šířku"},
    {Text::FillWhite, L"Bílá"},
    {Text::FillBlack, L"Černá"},
    {Text::BackgroundSmooth, L"Vyhladit pozadí"},
    {Text::BackgroundRemove, L"Odstranit pozadí"},
    {Text::MergeTopBottom, L"Přední strana nahoře, zadní pod ní"},
    {Text::MergeSideBySide, L"Přední a zadní strana vedle sebe"},
    {Text::OutputColor, L"Barevně"},
    {Text::OutputGrayscale, L"Odstíny šedi"},
    {Text::OutputBlackAndWhite, L"Černobíle"},
    {Text::MultipickNormalDetection, L"Normální detekce pro zbytek úlohy"},
    {Text::MultipickNoDetection, L"Žádná detekce pro zbytek úlohy"},
    {Text::MultipickSkipOnePage, L"Přeskočit detekci na jedné stránce"},
    {Text::NewShortcutFromCurrent, L"Aktuální zástupce skenování"},
    {Text::ShortcutGeneralScan, L"Obecné skenování"},
    {Text::ShortcutPhotoToJpeg, L"Fotografie do JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"Černobílé PDF"},
    {Text::ShortcutEmail, L"Skenovat do e-mailu"},
    {Text::ServedInches, L"palce"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"Vlastní (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Automatický podavač dokumentů"},
    {Text::DeviceName, L"Virtuální skener Orvan %d"},
    {Text::TitleText, L"Ukázkový hostitel s virtuálním skenerem"},
    {Text::ShortcutFileDamaged,
     L"Soubor zástupců skenování byl poškozen a byl odložen jako %s; byli načteni vestavění zástupci skenování."},
};

} // namespace

// Ties the Czech entries to 1029, the Windows language identifier for Czech (0x0405, that is 1024
// + 5). The array has static storage, as do the literals it points into, so the entries stay valid
// for the whole run and nothing has to free them. A new language needs its own number in both
// places, the name and the initializer; a copy that keeps the name kHostTexts1029 would define the
// same object again if it has external linkage.
const HostTextTable kHostTexts1029{1029, kEntries};

} // namespace SampleHost
