// The sample host's own texts in German (Germany), in the words of the library's string table.
#include "samplehost/services/HostTextTable.h"

namespace SampleHost {

namespace {

// Short and long forms of one thing are separate ids, and both are needed: UnitCentimetres is the
// full word "Zentimeter", while ServedCentimetres is "cm", which fits after a number. For inches
// the two ids hold the same word, since "Zoll" does not change in the plural. Custom sizes are
// rounded to two decimals: an A4 sheet is about 8.268 x 11.693 inches, so with "Zoll" the
// ServedCustomSize text reads "Benutzerdefiniert (8.27 x 11.69 Zoll)". The fixed label SizeA4
// keeps the exact 210 x 297 mm.
constexpr HostTextEntry kEntries[] = {
    {Text::SourceAutomatic, L"Automatisch"},
    {Text::SourceFlatbed, L"Flachbett"},
    {Text::SourceFeeder, L"Vorlageneinzug"},
    {Text::DestinationFolder, L"Lokaler oder Netzwerkordner"},
    {Text::DestinationEmail, L"E-Mail"},
    {Text::DestinationApplication, L"Anwendung"},
    {Text::ItemDocument, L"Dokument"},
    {Text::ItemPhoto, L"Foto"},
    {Text::ColorColor, L"Farbe"},
    {Text::ColorGrayscale, L"Graustufen"},
    {Text::ColorBlackAndWhite, L"Schwarzweiß"},
    {Text::HalftoneNone, L"Keine"},
    {Text::HalftoneDither, L"Dithering"},
    {Text::HalftoneDiffusion, L"Fehlerdiffusion"},
    {Text::OneSide, L"Einseitig"},
    {Text::TwoSides, L"Beidseitig"},
    {Text::TopEdgeFirst, L"Oberkante zuerst"},
    {Text::LeftEdgeFirst, L"Linke Kante zuerst"},
    {Text::FaceDownTopEdge, L"Schrift nach unten, Oberkante hinten"},
    {Text::FaceDownLeftEdge, L"Schrift nach unten, linke Kante hinten"},
    {Text::SizeSameAsInput, L"Wie Eingabe"},
    {Text::SizeLetter, L"Letter (8,5 x 11 Zoll)"},
    {Text::SizeLegal, L"Legal (8,5 x 14 Zoll)"},
    {Text::SizeA4, L"A4 (210 x 297 mm)"},
    {Text::SizeA5, L"A5 (148 x 210 mm)"},
    {Text::SizeExecutive, L"Executive (7,25 x 10,5 Zoll)"},
    {Text::SizeCustom, L"Benutzerdefiniert"},
    {Text::SizeScanArea, L"Scanbereich"},
    {Text::UnitInches, L"Zoll"},
    {Text::UnitCentimetres, L"Zentimeter"},
    {Text::AfterSavingNothing, L"Nichts tun"},
    {Text::AfterSavingOpenFolder, L"Ordner öffnen"},
    {Text::OcrEnglish, L"Englisch"},
    {Text::OcrGerman, L"Deutsch"},
    {Text::OcrFrench, L"Französisch"},
    {Text::OrientationPortrait, L"Hochformat"},
    {Text::OrientationLandscape, L"Querformat"},
    {Text::FillWhite, L"Weiß"},
    {Text::FillBlack, L"Schwarz"},
    {Text::BackgroundSmooth, L"Hintergrund glätten"},
    {Text::BackgroundRemove, L"Hintergrund entfernen"},
    {Text::MergeTopBottom, L"Vorderseite oben, Rückseite darunter"},
    {Text::MergeSideBySide, L"Vorder- und Rückseite nebeneinander"},
    {Text::OutputColor, L"Farbe"},
    {Text::OutputGrayscale, L"Graustufen"},
    {Text::OutputBlackAndWhite, L"Schwarzweiß"},
    {Text::MultipickNormalDetection, L"Normale Erkennung für den Rest des Auftrags"},
    {Text::MultipickNoDetection, L"Keine Erkennung für den Rest des Auftrags"},
    {Text::MultipickSkipOnePage, L"Erkennung für eine Seite überspringen"},
    {Text::NewShortcutFromCurrent, L"Aktuelle Scan-Verknüpfung"},
    {Text::ShortcutGeneralScan, L"Allgemeiner Scan"},
    {Text::ShortcutPhotoToJpeg, L"Foto als JPEG"},
    {Text::ShortcutBlackAndWhitePdf, L"Schwarzweiß-PDF"},
    {Text::ShortcutEmail, L"Scan an E-Mail"},
    {Text::ServedInches, L"Zoll"},
    {Text::ServedCentimetres, L"cm"},
    {Text::ServedCustomSize, L"Benutzerdefiniert (%.2f x %.2f %s)"},
    {Text::ServedFeeder, L"Automatischer Vorlageneinzug"},
    {Text::DeviceName, L"Orvan Virtueller Scanner %d"},
    {Text::TitleText, L"Beispielhost mit virtuellem Scanner"},
    {Text::ShortcutFileDamaged, L"Die Datei der Scan-Verknüpfungen war beschädigt und wurde als %s beiseitegelegt; die "
                                L"integrierten Scan-Verknüpfungen wurden geladen."},
};

} // namespace

// Ties the German entries to 1031, the Windows language identifier for German as used in Germany
// (0x0407, that is 1024 + 7). The upper part of such a number picks the regional variant and the
// lower ten bits the language, so Austrian or Swiss German would have other numbers with the same
// low part, 7. Texts for such a variant would therefore need a table with its own number, and
// would not be covered by this one merely because the language is the same.
const HostTextTable kHostTexts1031{1031, kEntries};

} // namespace SampleHost
